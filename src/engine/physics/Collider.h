#pragma once

#include "engine/core/Bounds.h"
#include "engine/scene/SceneObject.h"

#include <memory>

namespace ostravel {

class RigidBody;

/// Two surfaces in contact take the average of their frictions and the lesser bounciness.
struct PhysicsMaterial {
    std::string name;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0;
};
using PhysicsMaterialRef = std::shared_ptr<const PhysicsMaterial>;

/// A solid shape. It is a piece of the nearest RigidBody on its object or above it, or else it is fixed scenery.
/// Only live colliders collide and are found by queries.
class Collider : public Component {
public:
    RigidBody* Body() const;
    const PhysicsMaterialRef& GetMaterial() const;
    void SetMaterial(PhysicsMaterialRef material);
    /// How near another shape must come for a contact to be kept.
    float ContactOffset() const;
    void SetContactOffset(float offset);
    /// Also while it is switched off.
    virtual Bounds WorldBounds() const = 0;
};

} // namespace ostravel
