/*
 * Makes each HUD material once and shares it among the graphics it is set on. After Dispose the
 * next use makes a new one.
 */
#include "presentation/hud/HudMaterials.h"

#include "engine/render/Shader.h"
#include "foundation/ui/PresentationUI.h"
#include "presentation/hud/HeapCounter.h"
#include "presentation/hud/Overlay.h"

namespace ostravel {

void HudMaterials::PresentationBringForward(SceneObject& root) {
    if (!presentationHudMaterial)
        presentationHudMaterial = Overlay::FrontMaterial(Shader::DefaultCanvas(), "Gameplay presentation overlay");
    PresentationUI::SetMaterial(root, presentationHudMaterial);
    // Has to follow the line above, which also repaints the counter when it lies under this root
    // and would otherwise undo its own material.
    if (SceneObject* panel = counter.Panel(); panel && panel->IsWithin(root)) DrawLikeCounter(*panel);
}

void HudMaterials::DrawLikeCounter(SceneObject& root) {
    if (!counterOverlayMaterial)
        counterOverlayMaterial = Overlay::DepthIndependentMaterial("Counter depth-independent overlay");
    PresentationUI::SetMaterial(root, counterOverlayMaterial);
}

} // namespace ostravel
