#pragma once

#include "engine/core/Math.h"
#include "foundation/BagColorId.h"

#include <vector>

namespace ostravel {

/// The dense mode's heap: 48 suitcases in five layers.
class DensePileRecipe {
public:
    struct Pose {
        Vec3 Position; // from the pile's centre
        Quat Rotation;
        float Scale;
        BagColorId Colour;
    };

    /// By id.
    static const std::vector<Pose>& Poses();
};

} // namespace ostravel
