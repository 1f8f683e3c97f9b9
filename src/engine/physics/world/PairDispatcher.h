#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <cstdint>
#include <mutex>
#include <vector>

struct btBroadphasePair;
struct btBroadphaseProxy;

namespace ostravel {

/// Bullet's dispatcher, with the pairs of a step shared out among the worker pool. The pairs' contacts do not depend
/// on one another; what does depend on the order is Bullet's list of manifolds, which the solver walks. So while the
/// pairs run, each one notes the manifolds it makes and drops, and afterwards the notes are carried out pair by pair in
/// Bullet's own order: the list comes out as if a single thread had done it all.
class PairDispatcher final : public btCollisionDispatcher {
public:
    explicit PairDispatcher(btCollisionConfiguration* configuration);

    void dispatchAllCollisionPairs(btOverlappingPairCache* cache, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;
    btPersistentManifold* getNewManifold(const btCollisionObject* first, const btCollisionObject* second) override;
    void releaseManifold(btPersistentManifold* manifold) override;
    void* allocateCollisionAlgorithm(int size) override;
    void freeCollisionAlgorithm(void* memory) override;

    /// A manifold that a pair made or dropped while the pairs ran.
    struct Change {
        btPersistentManifold* manifold;
        bool made;
    };

private:
    /// What a pair took the last time, in nanoseconds, and which pair that was.
    struct Cost {
        const btBroadphaseProxy* first;
        const btBroadphaseProxy* second;
        std::uint32_t nanoseconds;
    };

    void PutCostliestFirst();
    void Collide(btBroadphasePair& pair, const btDispatcherInfo& info);
    void Enter(const Change& change);

    std::vector<btBroadphasePair*> due;       // this step's pairs that need their contacts, in Bullet's order
    std::vector<std::vector<Change>> changes; // for each pair due
    std::vector<Cost> costs;                  // for each pair due, from the last substep
    std::vector<std::uint32_t> order;         // the pairs due, the costliest first
    std::mutex pools;                         // the algorithm and manifold pools, which Bullet does not guard
};

} // namespace ostravel
