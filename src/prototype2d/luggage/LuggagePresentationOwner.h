#pragma once

#include <optional>
#include <string_view>

namespace ostravel {

/// Which piece of luggage art a bag shows: a cell of the base atlases (LF) or of the pose atlases (PPA).
enum class LuggagePresentationOwner {
    // clang-format off
    LF01, LF02, LF03, LF04, LF05, LF06, LF07, LF08, LF09, LF10, LF11, LF12,
    PPA01, PPA02, PPA03, PPA04, PPA05, PPA06, PPA07, PPA08,
    // clang-format on
};

std::string_view NameOf(LuggagePresentationOwner owner);
/// None unless the name is exactly a member's.
std::optional<LuggagePresentationOwner> ParseLuggageOwner(std::string_view name);

} // namespace ostravel
