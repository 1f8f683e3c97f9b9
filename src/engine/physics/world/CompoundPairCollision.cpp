/*
 * Finds the contacts between two groups by walking their box trees together and running one of
 * Bullet's algorithms for each pair of pieces whose bounds meet. A call first refreshes the
 * contacts kept from earlier calls, then walks the trees, then frees the algorithms of pairs that
 * have parted. Those algorithms stay in the pair's cache from call to call, while boxes, poses and
 * the stack live in a scratch area that each thread has to itself. The scratch is never wiped: a
 * box or pose in it counts only when it bears the number of the current pass.
 */
#include "engine/physics/world/CompoundPairCollision.h"

#include "engine/physics/world/GroupShape.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace ostravel {
namespace {

// Nothing checks these casts at run time, so both objects given to this algorithm must carry a
// GroupShape.
const GroupShape& ShapeOf(const btCollisionObjectWrapper& wrapper) {
    return static_cast<const GroupShape&>(*static_cast<const btCompoundShape*>(wrapper.getCollisionShape()));
}

/// A piece where it stands this step.
struct PiecePose {
    btTransform world;
    btVector3 min, max;
};

/// What one pass needs, kept from pass to pass so that a step allocates nothing. Groups do not nest, so passes never
/// run inside one another. An entry is valid for the pass whose number it bears.
struct Scratch {
    // Raised before it is first used, so passes count from 1 and the zeros that new stamps start
    // with never match one.
    std::uint64_t pass = 0;
    std::vector<btDbvtVolume> moved; // the second tree's boxes, in the first one's frame
    std::vector<std::uint64_t> movedPass;
    std::vector<PiecePose> poses[2];
    std::vector<std::uint64_t> posePass[2];
    // A node of the first tree and one of the second, whose boxes are known to meet.
    std::vector<std::pair<int, int>> stack;
    btManifoldArray manifolds;
    std::vector<std::pair<int, int>> parted;
};

Scratch& Shared() {
    // One for each thread, so that pairs collided on different threads share neither entries nor
    // pass numbers.
    thread_local Scratch scratch;
    return scratch;
}

// The memory belongs to the dispatcher's allocator, so the destructor is called by hand and the
// block handed back there; a plain delete would give it to the wrong heap.
void Free(btDispatcher& dispatcher, btCollisionAlgorithm* algorithm) {
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
}

// Only grows, so a smaller group after a larger one leaves the tail unused. Growing moves the
// entries, so it is done only as a pass is set up, before any reference to them is taken.
template <class T>
void Reserve(std::vector<T>& entries, std::size_t count) {
    if (entries.size() < count) entries.resize(count);
}

} // namespace

/// One call's work: the two trees against each other, then the pairs of pieces that have parted.
class CompoundPairCollision::Pass {
public:
    // The number is taken from the scratch, so the scratch must stay declared before it: members
    // are initialized in the order of their declaration.
    Pass(CompoundPairCollision& pair, const btCollisionObjectWrapper& first, const btCollisionObjectWrapper& second,
         const btDispatcherInfo& info, btManifoldResult& result)
        : pair(pair), wrappers{&first, &second}, shapes{&ShapeOf(first), &ShapeOf(second)}, info(info), result(result),
          relative(first.getWorldTransform().inverse() * second.getWorldTransform()), scratch(Shared()),
          number(++scratch.pass) {
        Reserve(scratch.moved, shapes[1]->Tree().size());
        Reserve(scratch.movedPass, shapes[1]->Tree().size());
        for (int side : {0, 1}) {
            Reserve(scratch.poses[side], static_cast<std::size_t>(shapes[side]->getNumChildShapes()));
            Reserve(scratch.posePass[side], static_cast<std::size_t>(shapes[side]->getNumChildShapes()));
        }
    }

    // Depth first, with the children of a pair taken in Bullet's order, so that pieces meet as they would there. A pair
    // is tested as it is found rather than as it is taken, which visits no other pairs and keeps the stack short.
    void CollideTrees() {
        const auto& tree0 = shapes[0]->Tree();
        const auto& tree1 = shapes[1]->Tree();
        // An empty tree has no root to test, and roots that are apart settle the whole call.
        if (tree0.empty() || tree1.empty() || !Meet(0, 0)) return;
        auto& stack = scratch.stack;
        stack.assign(1, {0, 0});
        while (!stack.empty()) {
            // A copy, since the pushes below may move the stack's memory.
            const auto [a, b] = stack.back();
            stack.pop_back();
            const GroupShape::TreeNode& nodeA = tree0[a];
            const GroupShape::TreeNode& nodeB = tree1[b];
            if (!nodeA.IsLeaf() && !nodeB.IsLeaf()) {
                // What is pushed last is taken first, so of these four the pair of second
                // children, if it meets, is followed to its leaves before the others.
                Push(nodeA.children[0], nodeB.children[0]);
                Push(nodeA.children[1], nodeB.children[0]);
                Push(nodeA.children[0], nodeB.children[1]);
                Push(nodeA.children[1], nodeB.children[1]);
            } else if (!nodeA.IsLeaf()) {
                // A leaf is held against both children of the other node, again and again until
                // that side comes to a leaf too.
                Push(nodeA.children[0], b);
                Push(nodeA.children[1], b);
            } else if (!nodeB.IsLeaf()) {
                Push(a, nodeB.children[0]);
                Push(a, nodeB.children[1]);
            } else {
                Collide(nodeA.piece, nodeB.piece);
            }
        }
    }

    // Goes by the cache, since the walk may never have come near a pair that has parted. It takes
    // up the poses that the walk has already worked out in this pass.
    void DropParted() {
        btSimplePairArray& pairs = pair.children.getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            auto* algorithm = static_cast<btCollisionAlgorithm*>(pairs[i].m_userPointer);
            if (!algorithm || BoundsMeet(pairs[i].m_indexA, pairs[i].m_indexB)) continue;
            Free(*pair.m_dispatcher, algorithm);
            // Taking a pair out of the cache moves another into its place, which would upset the
            // loop, so the pairs are only noted here. Until they are taken out below, their
            // entries hold pointers to freed algorithms and must not be followed.
            scratch.parted.emplace_back(pairs[i].m_indexA, pairs[i].m_indexB);
        }
        for (const auto& [a, b] : scratch.parted) pair.children.removeOverlappingPair(a, b);
        scratch.parted.clear();
    }

private:
    [[gnu::always_inline]] void Push(int a, int b) {
        if (Meet(a, b)) scratch.stack.emplace_back(a, b);
    }

    /// Whether two nodes' boxes meet, tested without a branch for each side.
    [[gnu::always_inline]] bool Meet(int a, int b) {
        const btDbvtVolume& own = shapes[0]->Tree()[a].volume;
        const btDbvtVolume& other = Moved(b);
        const btVector3 &ownMin = own.Mins(), &ownMax = own.Maxs(), &min = other.Mins(), &max = other.Maxs();
        // Equal sides count as meeting: along one axis, 0 to 2 against 2 to 5 gives 0 <= 5 and 2
        // <= 2, both 1.
        const auto atMost = [](float a, float b) { return static_cast<unsigned>(a <= b); };
        return (atMost(ownMin.x(), max.x()) & atMost(min.x(), ownMax.x()) & atMost(ownMin.y(), max.y()) &
                atMost(min.y(), ownMax.y()) & atMost(ownMin.z(), max.z()) & atMost(min.z(), ownMax.z())) != 0;
    }

    // Worked out when a node is first asked for in a pass, so the parts of the second tree that
    // the walk never reaches cost nothing.
    [[gnu::always_inline]] const btDbvtVolume& Moved(int node) {
        if (scratch.movedPass[node] != number) {
            const btDbvtVolume& own = shapes[1]->Tree()[node].volume;
            btVector3 min, max;
            // The result is the upright box around the turned one, with no margin added. Half
            // extents of 1, turned by 45 degrees about one axis, become about 1.41 along the other
            // two.
            btTransformAabb(own.Mins(), own.Maxs(), 0, relative, min, max);
            scratch.moved[node] = btDbvtVolume::FromMM(min, max);
            scratch.movedPass[node] = number;
        }
        return scratch.moved[node];
    }

    // The reference stays good for the whole pass, as the arrays do not grow after the
    // constructor.
    const PiecePose& Pose(int side, int piece) {
        PiecePose& pose = scratch.poses[side][piece];
        if (scratch.posePass[side][piece] != number) {
            pose.world = wrappers[side]->getWorldTransform() * shapes[side]->getChildTransform(piece);
            shapes[side]->getChildShape(piece)->getAabb(pose.world, pose.min, pose.max);
            scratch.posePass[side][piece] = number;
        }
        return pose;
    }

    // Compares the bounds of the pieces themselves in the world's frame, not the trees' boxes.
    // Collide and DropParted both go by this test and the same poses, so a pair collided in a pass
    // is not dropped at its end.
    bool BoundsMeet(int piece0, int piece1) {
        const PiecePose& pose0 = Pose(0, piece0);
        const PiecePose& pose1 = Pose(1, piece1);
        return TestAabbAgainstAabb2(pose0.min, pose0.max, pose1.min, pose1.max);
    }

    void Collide(int piece0, int piece1) {
        if (!BoundsMeet(piece0, piece1)) return;
        // The wrappers refer to poses in the scratch and die with this call, so the algorithm must
        // not hold on to them.
        const btCollisionObjectWrapper child0(wrappers[0], shapes[0]->getChildShape(piece0),
                                              wrappers[0]->getCollisionObject(), Pose(0, piece0).world, -1, piece0);
        const btCollisionObjectWrapper child1(wrappers[1], shapes[1]->getChildShape(piece1),
                                              wrappers[1]->getCollisionObject(), Pose(1, piece1).world, -1, piece1);
        btDispatcher& dispatcher = *pair.m_dispatcher;
        // The world asks only for contact points, never for closest points, so each pair keeps its algorithm.
        btCollisionAlgorithm* algorithm = nullptr;
        if (btSimplePair* known = pair.children.findPair(piece0, piece1)) {
            algorithm = static_cast<btCollisionAlgorithm*>(known->m_userPointer);
        } else {
            // The new algorithm belongs to this pair from here on, until DropParted or
            // RemoveChildAlgorithms frees it.
            algorithm = dispatcher.findAlgorithm(&child0, &child1, pair.sharedManifold, BT_CONTACT_POINT_ALGORITHMS);
            pair.children.addOverlappingPair(piece0, piece1)->m_userPointer = algorithm;
        }

        // The caller's result names the two groups. It must name the pieces while points are
        // added, and the groups again afterwards, since the next pair of pieces uses the same
        // result.
        const btCollisionObjectWrapper* outer0 = result.getBody0Wrap();
        const btCollisionObjectWrapper* outer1 = result.getBody1Wrap();
        result.setBody0Wrap(&child0);
        result.setBody1Wrap(&child1);
        // The piece's number ends up in each new point as its index, by which ContactSide finds
        // the collider.
        result.setShapeIdentifiersA(-1, piece0);
        result.setShapeIdentifiersB(-1, piece1);
        algorithm->processCollision(&child0, &child1, info, &result);
        result.setBody0Wrap(outer0);
        result.setBody1Wrap(outer1);
    }

    CompoundPairCollision& pair;
    const btCollisionObjectWrapper* wrappers[2];
    const GroupShape* shapes[2];
    const btDispatcherInfo& info;
    btManifoldResult& result;
    // With the first group at x = 10 and the second at x = 12, neither turned, the second's origin
    // comes to lie at x = 2.
    const btTransform relative; // from the second group's frame to the first's
    Scratch& scratch;
    const std::uint64_t number;
};

btCollisionAlgorithm*
CompoundPairCollision::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                            const btCollisionObjectWrapper* first,
                                                            const btCollisionObjectWrapper* second) {
    // Taken from the dispatcher, as that is where the memory of an algorithm is handed back.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CompoundPairCollision));
    return new (memory) CompoundPairCollision(info, first, second);
}

// The manifold is only passed on to the algorithms made for the pieces; it is not released here.
CompoundPairCollision::CompoundPairCollision(const btCollisionAlgorithmConstructionInfo& info,
                                             const btCollisionObjectWrapper* first,
                                             const btCollisionObjectWrapper* second)
    : btActivatingCollisionAlgorithm(info, first, second), sharedManifold(info.m_manifold) {}

CompoundPairCollision::~CompoundPairCollision() {
    RemoveChildAlgorithms();
}

void CompoundPairCollision::processCollision(const btCollisionObjectWrapper* first,
                                             const btCollisionObjectWrapper* second, const btDispatcherInfo& info,
                                             btManifoldResult* result) {
    RefreshManifolds(*result);
    Pass pass(*this, *first, *second, info, *result);
    pass.CollideTrees();
    pass.DropParted();
}

void CompoundPairCollision::getAllContactManifolds(btManifoldArray& manifolds) {
    const btSimplePairArray& pairs = children.getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i)
        if (pairs[i].m_userPointer)
            static_cast<btCollisionAlgorithm*>(pairs[i].m_userPointer)->getAllContactManifolds(manifolds);
}

// The cache holds bare pointers and frees nothing itself, so the algorithms must go before it
// forgets them.
void CompoundPairCollision::RemoveChildAlgorithms() {
    btSimplePairArray& pairs = children.getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        auto* algorithm = static_cast<btCollisionAlgorithm*>(pairs[i].m_userPointer);
        if (algorithm) Free(*m_dispatcher, algorithm);
    }
    children.removeAllPairs();
}

// The pieces' contacts move with their groups, also for pairs that the trees no longer bring together.
void CompoundPairCollision::RefreshManifolds(btManifoldResult& result) {
    btManifoldArray& manifolds = Shared().manifolds;
    const btSimplePairArray& pairs = children.getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        if (!pairs[i].m_userPointer) continue;
        static_cast<btCollisionAlgorithm*>(pairs[i].m_userPointer)->getAllContactManifolds(manifolds);
        for (int m = 0; m < manifolds.size(); ++m) {
            if (manifolds[m]->getNumContacts() == 0) continue;
            // The refresh works on whichever manifold the result holds. It brings the points'
            // places and distances up to date with the bodies and drops those that have drifted
            // too far. The manifold is then taken out, so that the walk starts with a result that
            // holds none.
            result.setPersistentManifold(manifolds[m]);
            result.refreshContactPoints();
            result.setPersistentManifold(nullptr);
        }
        // The algorithms add to the array, so without this the next pair would refresh these
        // manifolds over again. The memory is kept.
        manifolds.resize(0);
    }
}

} // namespace ostravel
