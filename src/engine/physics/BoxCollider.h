#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/OrientedBox.h"

namespace ostravel {

/// A box in its object's own units.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}, PhysicsMaterialRef material = nullptr);

    Vec3 Size() const;
    void SetSize(Vec3 size);
    Vec3 Center() const;
    void SetCenter(Vec3 center);

    OrientedBox WorldBox() const;
    Bounds WorldBounds() const override;
};

} // namespace ostravel
