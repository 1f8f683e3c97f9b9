#pragma once

#include "engine/core/Math.h"

namespace ostravel {

/// A position and a rotation, without scale.
struct RigidFrame {
    Vec3 position;
    Quat rotation;

    bool operator==(const RigidFrame&) const = default;
};

} // namespace ostravel
