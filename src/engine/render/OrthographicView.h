#pragma once

#include "engine/core/Bounds.h"

namespace ostravel {

/// Maps a box, given along the axes of the rotation, onto the cube from −1 to 1.
inline Mat4 OrthographicView(Quat rotation, const Bounds& box) {
    return Compose(-box.center / box.extents, {}, 1.0f / box.extents) * Compose({}, Inverse(rotation), Vec3(1));
}

} // namespace ostravel
