#pragma once

#include "engine/core/Bounds.h"

#include <vector>

namespace ostravel {

class BoxCollider;
class Renderer;
class RigidBody;

/// What the playfield needs to know of a bag. A bag's own component derives from it; all that it points to lives on
/// the bag's object or below it.
struct PlayfieldBag {
    int Id = 0;
    RigidBody* Body = nullptr;
    std::vector<BoxCollider*> QueryShapes;
    std::vector<Renderer*> Renderers;

    /// Around all renderers; without any, a box of no size at the body.
    Bounds VisualBounds() const;
};

} // namespace ostravel
