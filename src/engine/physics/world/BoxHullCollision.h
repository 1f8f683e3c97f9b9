#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btCollisionConfiguration;
class btPersistentManifold;

namespace ostravel {

/// Contacts between a box and a hull piece, found by separating axes and clipped face against face: a whole resting
/// face at once, where Bullet's general search for convex pairs finds one point a step, and costs far more while doing
/// so. Keeps its manifold's points from step to step as Bullet's box pair does.
class BoxHullCollision final : public btActivatingCollisionAlgorithm {
public:
    struct CreateFunc final : btCollisionAlgorithmCreateFunc {
        /// For pairs given with the hull first when `hullFirst`. Hulls that keep no faces get the configuration's own.
        CreateFunc(btCollisionConfiguration& configuration, bool hullFirst);

        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* first,
                                                       const btCollisionObjectWrapper* second) override;

        btCollisionAlgorithmCreateFunc* fallback;
    };

    BoxHullCollision(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
                     const btCollisionObjectWrapper* second, bool hullFirst);
    ~BoxHullCollision() override;
    BoxHullCollision(const BoxHullCollision&) = delete;
    BoxHullCollision& operator=(const BoxHullCollision&) = delete;

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1; // pieces of groups, which are not swept
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

private:
    btPersistentManifold* manifold;
    bool ownsManifold = false;
    bool hullFirst;
};

} // namespace ostravel
