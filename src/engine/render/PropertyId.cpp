/*
 * Gives each distinct property name a number, its place in one process-wide list, so that
 * identifiers compare as integers.
 */
#include "engine/render/PropertyId.h"

#include <algorithm>
#include <deque>
#include <string>

namespace ostravel {
namespace {

/// Never emptied: identifiers are kept in constants.
std::deque<std::string>& Names() {
    static std::deque<std::string> names;
    return names;
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    auto& names = Names();
    const auto found = std::ranges::find(names, name);
    // Taken before the append, when a missing name's distance is the old size: after three names
    // the fourth gets 3.
    index = static_cast<int>(found - names.begin());
    if (found == names.end()) names.emplace_back(name);
}

std::string_view PropertyId::Name() const {
    return Names()[index];
}

} // namespace ostravel
