#pragma once

#include "engine/core/Math.h"
#include "hall/ConveyorLaneConfiguration.h"
#include "hall/RidazorEnvironmentBuilder.h"

namespace ostravel {

// The measures of the sorting platform in the plane of the hall's art. Offsets are from its centre.

inline constexpr Vec3 DeepPlatformCenter{RidazorEnvironmentBuilder::DeepPlatformBasinCenter, 0};
inline constexpr Vec2 DeepPlatformScale{8.17f, 8.9f}; // of the shapes that stand in for the artwork
inline constexpr Vec2 DeepPlatformArtworkSize{8.48f, 9.28f};
inline constexpr Vec3 DeepPlatformArtworkOffset{0, -0.41f, 0};
inline constexpr Vec2 DeepPlatformFrontRimSize = DeepPlatformArtworkSize;
inline constexpr Vec3 DeepPlatformFrontRimOffset = DeepPlatformArtworkOffset;

inline constexpr int DeepPlatformBackSortingOrder = 140;
inline constexpr auto DeepPlatformFrontRimName = "V9 Platform Front Rim";

/// An empty object where the lane meets the platform, its y pointing up the lane.
SceneObject& CreateDockSocket(SceneObject& platform, const ConveyorLaneConfiguration& lane);

} // namespace ostravel
