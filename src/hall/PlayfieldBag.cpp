/*
 * Joins the world boxes of a bag's renderers into one.
 */
#include "hall/PlayfieldBag.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"

namespace ostravel {

Bounds PlayfieldBag::VisualBounds() const {
    if (Renderers.empty()) return {Body->Position()};
    // Starts from a real renderer's box, so nothing but renderers counts.
    Bounds bounds = Renderers.front()->WorldBounds();
    for (std::size_t i = 1; i < Renderers.size(); ++i) bounds.Enclose(Renderers[i]->WorldBounds());
    return bounds;
}

} // namespace ostravel
