#pragma once

#include "engine/physics/world/SimulatedBody.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace ostravel {

/// One of the two parties to a manifold that has points.
struct ContactSide {
    const SimulatedBody& simulated;
    Collider& collider;

    /// `side` is 0 or 1. Bullet's normals point toward side 0.
    static ContactSide Of(const btPersistentManifold& manifold, int side) {
        const SimulatedBody& simulated = SimulatedBody::Of(side == 0 ? *manifold.getBody0() : *manifold.getBody1());
        const btManifoldPoint& point = manifold.getContactPoint(0);
        return {simulated, *simulated.Group().Pieces()[side == 0 ? point.m_index0 : point.m_index1].collider};
    }
};

} // namespace ostravel
