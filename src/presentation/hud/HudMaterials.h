#pragma once

#include "engine/render/Assets.h"

namespace ostravel {

class HeapCounter;
class SceneObject;

/// The two materials that put the HUD and its windows in front of the 3D scene. Each is made on first use.
class HudMaterials {
public:
    explicit HudMaterials(const HeapCounter& counter) : counter(counter) {}

    /// Gives every graphic under the root, inactive ones too, the HUD's material; the counter gets its own.
    void PresentationBringForward(SceneObject& root);
    /// Gives every graphic under the root the counter's material.
    void DrawLikeCounter(SceneObject& root);
    void Dispose() { counterOverlayMaterial = presentationHudMaterial = nullptr; }

private:
    const HeapCounter& counter;
    MaterialRef counterOverlayMaterial;
    MaterialRef presentationHudMaterial;
};

} // namespace ostravel
