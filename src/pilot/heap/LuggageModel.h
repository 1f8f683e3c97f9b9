#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace ostravel {

/// One of the four kinds of bag.
struct LuggageModel {
    std::string_view name; // of its packaged model
    Vec3 primaryBox;       // in the model's units
    float mass;
};

inline constexpr LuggageModel ClassicSuitcase{"SuitcaseClassic", {0.475f, 0.655f, 0.288f}, 5};
inline constexpr LuggageModel WideSuitcase{"SuitcaseWide", {0.585f, 0.485f, 0.308f}, 6.5f};
inline constexpr LuggageModel Duffel{"TravelDuffel_v1", {0.575f, 0.3f, 0.307f}, 4.6f};
inline constexpr LuggageModel Backpack{"TravelBackpack_v1", {0.394f, 0.36f, 0.251f}, 4.3f};

/// A suitcase on its back, turned by `yaw` and then tipped about a level diagonal.
inline Quat LyingSuitcase(float yaw, float tilt) {
    return AngleAxis(tilt, Normalized(Vec3(1, 0, 1))) * Euler(90, yaw, 0);
}

} // namespace ostravel
