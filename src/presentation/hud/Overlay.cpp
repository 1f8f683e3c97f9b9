/*
 * Makes the materials and canvases that lie over the scene. Both kinds of material share one late
 * render queue; the depth-independent one differs by its shader. CreateCanvas places a canvas by
 * the distance and sorting order of its Overlay entry.
 */
#include "presentation/hud/Overlay.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace ostravel {

MaterialRef Overlay::FrontMaterial(ShaderRef shader, std::string name) {
    constexpr int FrontQueue = 4000;
    MaterialRef material = Material::Create(std::move(shader), std::move(name));
    material->SetRenderQueue(FrontQueue);
    return material;
}

MaterialRef Overlay::DepthIndependentMaterial(std::string name) {
    return FrontMaterial(Shader::Load("UI06/CounterOverlay"), std::move(name));
}

SceneObject& Overlay::CreateCanvas(SceneObject& parent, Camera& camera) const {
    SceneObject& canvas = parent.CreateChild(name);
    canvas.Add<Canvas>(CanvasSettings{.camera = camera, .planeDistance = planeDistance, .sortingOrder = sortingOrder});
    return canvas;
}

} // namespace ostravel
