#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace ostravel {

struct Ray {
    Vec3 origin;
    Vec3 direction; // of unit length

    Vec3 At(float distance) const { return origin + direction * distance; }

    /// Where the ray meets the plane through `point`; none when it runs parallel to it or points away.
    std::optional<Vec3> MeetPlane(Vec3 normal, Vec3 point) const {
        const float approach = Dot(direction, normal);
        if (Approximately(approach, 0)) return std::nullopt;
        const float distance = Dot(point - origin, normal) / approach;
        if (distance <= 0) return std::nullopt;
        return At(distance);
    }
};

} // namespace ostravel
