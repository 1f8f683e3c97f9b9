#pragma once

#include "engine/core/Math.h"
#include "prototype2d/layout/BagSupportRole.h"
#include "prototype2d/luggage/LuggagePresentationOwner.h"

namespace ostravel {

/// The five regions of a pile.
enum class PilePressureLobe {
    RearLeftShoulder,
    RearRightShoulder,
    CenterPressure,
    FrontLeftSupport,
    FrontRightSupport
};

/// One bag's place in a template, before a seed has coloured and loosened it.
struct PressureTemplateSlot {
    int Id = 0;
    Vec2 Anchor;
    float Scale = 1;
    float Rotation = 0;
    int Layer = 0;
    LuggagePresentationOwner Owner{};
    BagSupportRole SupportRole{};
    int SupportA = NoSupport;
    int SupportB = NoSupport;
    PilePressureLobe PressureLobe{};

    bool operator==(const PressureTemplateSlot&) const = default;
};

} // namespace ostravel
