#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace ostravel {

/// Every file of the game's own nests four levels at the most. A value much deeper is built from a hostile or broken
/// file, and printing or destroying one of a million levels takes the stack with it.
constexpr int JsonMostDepth = 16;

/// A value nested deeper than `JsonMostDepth`. A JSON error like any other, so that whoever turns a broken file
/// away turns this one away too.
class JsonTooDeep final : public nlohmann::json::exception {
public:
    JsonTooDeep()
        : exception(
              JsonErrorId,
              ("[json.exception.too_deep] nested deeper than " + std::to_string(JsonMostDepth) + " levels").c_str()) {}

private:
    static constexpr int JsonErrorId = 1000;
};

/// JSON text as the game reads it, from its package or from the player's files: as `Json::parse`, but what nests
/// too deep is refused before it is built.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text) {
    using Event = typename Json::parse_event_t;
    // The depth passed along is the number of arrays and objects around the one that starts.
    return Json::parse(text, [](int depth, Event event, Json&) {
        if ((event == Event::object_start || event == Event::array_start) && depth >= JsonMostDepth)
            throw JsonTooDeep();
        return true;
    });
}

} // namespace ostravel
