#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btHashedSimplePairCache.h>

namespace ostravel {

class GroupShape;

/// Contacts between two groups, piece against piece. It does what Bullet's own compound pair does, in the same order
/// and to the last bit, but compares the trees of the two groups at a fraction of the cost: each box of the second
/// tree is turned into the first one's frame once, not once for every box of the first tree that it is held against.
class CompoundPairCollision final : public btActivatingCollisionAlgorithm {
public:
    struct CreateFunc final : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* first,
                                                       const btCollisionObjectWrapper* second) override;
    };

    CompoundPairCollision(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
                          const btCollisionObjectWrapper* second);
    ~CompoundPairCollision() override;
    CompoundPairCollision(const CompoundPairCollision&) = delete;
    CompoundPairCollision& operator=(const CompoundPairCollision&) = delete;

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1; // no continuous detection for groups
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

private:
    class Pass;

    void RemoveChildAlgorithms();
    void RefreshManifolds(btManifoldResult& result);

    btHashedSimplePairCache children; // an algorithm for each pair of pieces whose bounds meet
    btPersistentManifold* sharedManifold;
};

} // namespace ostravel
