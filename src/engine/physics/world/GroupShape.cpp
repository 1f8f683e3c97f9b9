/*
 * Builds a compound shape from a group's solids. For a group with a body the mass frame is found
 * first, since the pieces are placed relative to it. The tree that Bullet grows over them is
 * copied last, once all are in.
 */
#include "engine/physics/world/GroupShape.h"

#include "engine/physics/world/BulletMath.h"
#include "engine/physics/world/HullPieceShape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace ostravel {
namespace {

constexpr float Margin = 0.001f; // Bullet's usual 0.04 is thicker than a strap

btTransform TransformOf(const AxisBox& box) {
    return ToBullet(RigidFrame{box.center, glm::quat_cast(box.axes)});
}

/// The integral of r rᵀ over the box, with r measured from `origin`.
glm::mat3 SecondMoment(const AxisBox& box, Vec3 origin) {
    // The centre's offset, then the spread about it: x² averages h² / 3 from -h to h, so a half
    // extent of 3 adds 3.
    glm::mat3 moment = glm::outerProduct(box.center - origin, box.center - origin);
    for (int i = 0; i < 3; ++i)
        moment += glm::outerProduct(box.axes[i], box.axes[i]) * (Square(box.halfExtents[i]) / 3);
    return moment * box.Volume();
}

} // namespace

GroupShape::GroupShape(const ColliderGroup& group) {
    if (group.Body()) FindMassFrame(group);
    for (const ColliderGroup::Piece& piece : group.Pieces()) {
        std::visit([this](const auto& solid) { AddPiece(solid); }, piece.solid.Shape());
        contactOffset = std::max(contactOffset, piece.collider->ContactOffset());
    }
    if (const btDbvtNode* root = getDynamicAabbTree()->m_root) CopyTree(*root);
}

void GroupShape::FindMassFrame(const ColliderGroup& group) {
    massFrame.setOrigin(ToBullet(group.CenterOfMass()));
    glm::mat3 moment(0);
    float volume = 0;
    for (const ColliderGroup::Piece& piece : group.Pieces()) {
        moment += SecondMoment(piece.solid.Bulk(), group.CenterOfMass());
        volume += piece.solid.Bulk().Volume();
    }
    // Without volume the axes stay unturned and the inertia stays 1, 1, 1.
    if (volume <= 0) return;

    // The trace less the moment is the inertia, here for a mass of 1. A lone unit cube has moments
    // of 1/12, so 3/12 - 1/12 = 1/6 about each axis.
    const glm::mat3 unit = (glm::mat3(moment[0][0] + moment[1][1] + moment[2][2]) - moment) / volume;
    btMatrix3x3 tensor(ToBullet(unit[0]), ToBullet(unit[1]), ToBullet(unit[2]));
    constexpr float Precision = 1e-5f;
    constexpr int MostRounds = 20;
    tensor.diagonalize(massFrame.getBasis(), Precision, MostRounds);
    inertia = {tensor[0][0], tensor[1][1], tensor[2][2]};
}

void GroupShape::AddPiece(const AxisBox& box) {
    Adopt(std::make_unique<btBoxShape>(ToBullet(glm::max(box.halfExtents, Margin))), TransformOf(box));
}

void GroupShape::AddPiece(const ConvexHull& hull) {
    const Vec3 middle = hull.Envelope().center;
    Adopt(std::make_unique<HullPieceShape>(hull, middle), ToBullet(RigidFrame{middle, {}}));
}

int GroupShape::CopyTree(const btDbvtNode& node) {
    // Adding the children may move the list's memory, so the node is found again by index. A root
    // over two leaves becomes 0, with children 1 and 2.
    const int index = static_cast<int>(tree.size());
    tree.push_back({node.volume, {-1, -1}, node.isleaf() ? node.dataAsInt : -1});
    if (node.isinternal()) {
        const int first = CopyTree(*node.childs[0]);
        const int second = CopyTree(*node.childs[1]);
        tree[index].children[0] = first;
        tree[index].children[1] = second;
    }
    return index;
}

void GroupShape::Adopt(std::unique_ptr<btCollisionShape> child, const btTransform& transform) {
    // The margin is set first because addChildShape puts the child's bounds, margin included, into
    // the tree. Bullet keeps a bare pointer; `children` owns the shape.
    child->setMargin(Margin);
    addChildShape(massFrame.inverseTimes(transform), child.get());
    children.push_back(std::move(child));
}

} // namespace ostravel
