#pragma once

#include "engine/core/Math.h"
#include "foundation/BagColorId.h"

#include <array>

namespace ostravel {

/// The 48 bags of the shipped game and the likeness modes: their kinds, sizes and colours, and a rough stack of them
/// with all the yellow ones at the bottom.
class LikenessPileRecipe {
public:
    static constexpr int Count = 48;

    struct Pose {
        Vec3 Position; // from the pile's centre
        Quat Rotation;
        float Scale;
        BagColorId Colour;
        bool Duffel;
        bool Wide;
    };

    /// By id.
    static const std::array<Pose, Count>& Poses();
};

} // namespace ostravel
