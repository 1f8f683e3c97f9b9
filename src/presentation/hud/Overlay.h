#pragma once

#include "engine/render/Assets.h"

#include <string>

namespace ostravel {

class Camera;
class SceneObject;

/// The place of one canvas among those that the game's camera draws.
struct Overlay {
    /// A material that is drawn after everything in the world.
    static MaterialRef FrontMaterial(ShaderRef shader, std::string name);
    /// The same, and whatever lies in the depth buffer.
    static MaterialRef DepthIndependentMaterial(std::string name);

    SceneObject& CreateCanvas(SceneObject& parent, Camera& camera) const;

    const char* name;
    float planeDistance;
    int sortingOrder;
};

// From back to front. The sign hangs one unit before the hall's artwork, and so behind the heap.
inline constexpr Overlay RepairSignOverlay{"Repair sign behind baggage", 32, 100};
inline constexpr Overlay VictoryOverlay{"Victory overlay", 0.38f, 12000};
inline constexpr Overlay RepairOfferOverlay{"Yellow repair offer", 0.35f, 14000};
inline constexpr Overlay SettingsOverlay{"Settings menu", 0.34f, 15000};
inline constexpr Overlay AppearanceOverlay{"Gameplay appearance overlay", 0.33f, 15500};
inline constexpr Overlay TourOverlay{"Ostravel tour", 0.32f, 16000};

} // namespace ostravel
