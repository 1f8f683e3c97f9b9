#pragma once

#include "engine/physics/world/ColliderGroup.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include <memory>
#include <vector>

namespace ostravel {

/// A group's pieces as Bullet wants them: child for piece, about the centre of mass and the principal axes.
class GroupShape final : public btCompoundShape {
public:
    explicit GroupShape(const ColliderGroup& group);

    /// The shape's frame within the group's.
    const btTransform& MassFrame() const { return massFrame; }
    /// For a mass of 1.
    const btVector3& Inertia() const { return inertia; }

    btScalar getContactBreakingThreshold(btScalar) const override { return 2 * contactOffset; }

private:
    void FindMassFrame(const ColliderGroup& group);
    void AddPiece(const AxisBox& box);
    void AddPiece(const ConvexHull& hull);
    void Adopt(std::unique_ptr<btCollisionShape> child, const btTransform& transform);

    std::vector<std::unique_ptr<btCollisionShape>> children;
    btTransform massFrame = btTransform::getIdentity();
    btVector3 inertia{1, 1, 1};
    float contactOffset = 0;
};

} // namespace ostravel
