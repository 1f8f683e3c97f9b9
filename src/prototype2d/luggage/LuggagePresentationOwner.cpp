/*
 * Translates between owners and their names through one table, whose order must match the enum
 * because an entry's position is the owner's value.
 */
#include "prototype2d/luggage/LuggagePresentationOwner.h"

#include <algorithm>
#include <array>

namespace ostravel {
namespace {

constexpr std::array<std::string_view, 20> Names{
    "LF01", "LF02", "LF03",  "LF04",  "LF05",  "LF06",  "LF07",  "LF08",  "LF09",  "LF10",
    "LF11", "LF12", "PPA01", "PPA02", "PPA03", "PPA04", "PPA05", "PPA06", "PPA07", "PPA08",
};

} // namespace

std::string_view NameOf(LuggagePresentationOwner owner) {
    const auto index = static_cast<std::size_t>(owner);
    // A negative value becomes a huge index, so it also gets the fallback text.
    return index < Names.size() ? Names[index] : "an unknown owner";
}

std::optional<LuggagePresentationOwner> ParseLuggageOwner(std::string_view name) {
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end()) return std::nullopt;
    return static_cast<LuggagePresentationOwner>(found - Names.begin());
}

} // namespace ostravel
