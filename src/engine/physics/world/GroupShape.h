#pragma once

#include "engine/physics/world/ColliderGroup.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include <memory>
#include <vector>

namespace ostravel {

/// A group's pieces as Bullet wants them: child for piece, about the centre of mass and the principal axes.
class GroupShape final : public btCompoundShape {
public:
    /// A node of the compound's tree of piece bounds.
    struct TreeNode {
        btDbvtVolume volume; // in the shape's frame
        int children[2];     // indices into the tree; none for a leaf
        int piece;           // the child shape of a leaf
        bool IsLeaf() const { return children[0] < 0; }
    };

    explicit GroupShape(const ColliderGroup& group);

    /// The compound's tree as a list, its root first; empty without pieces. Taken as the shape is made, which is the
    /// last time its pieces change.
    const std::vector<TreeNode>& Tree() const { return tree; }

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
    int CopyTree(const btDbvtNode& node);

    std::vector<std::unique_ptr<btCollisionShape>> children;
    std::vector<TreeNode> tree;
    btTransform massFrame = btTransform::getIdentity();
    btVector3 inertia{1, 1, 1};
    float contactOffset = 0;
};

} // namespace ostravel
