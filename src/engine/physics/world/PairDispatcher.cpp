#include "engine/physics/world/PairDispatcher.h"

#include "engine/core/WorkerPool.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace ostravel {
namespace {

/// Where the pair that this thread works on notes its changes; none outside the shared pass.
thread_local std::vector<PairDispatcher::Change>* noting = nullptr;

} // namespace

PairDispatcher::PairDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {}

void PairDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* cache, const btDispatcherInfo& info,
                                               btDispatcher* dispatcher) {
    // Bullet's sorted walk and continuous detection are left to Bullet; the world uses neither.
    if (info.m_deterministicOverlappingPairs || info.m_dispatchFunc != btDispatcherInfo::DISPATCH_DISCRETE) {
        btCollisionDispatcher::dispatchAllCollisionPairs(cache, info, dispatcher);
        return;
    }
    due.clear();
    btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const auto* first = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        const auto* second = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        if (needsCollision(first, second)) due.push_back(&pairs[i]);
    }
    if (changes.size() < due.size()) changes.resize(due.size());

    WorkerPool::Shared().ForEach(due.size(), [&](std::size_t i) {
        noting = &changes[i];
        Collide(*due[i], info);
        noting = nullptr;
    });
    for (std::size_t i = 0; i < due.size(); ++i) {
        for (const Change& change : changes[i]) Enter(change);
        changes[i].clear();
    }
}

// What Bullet's default near callback does for a pair, once it is known to need its contacts.
void PairDispatcher::Collide(btBroadphasePair& pair, const btDispatcherInfo& info) {
    auto* first = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* second = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const btCollisionObjectWrapper firstWrap(nullptr, first->getCollisionShape(), first, first->getWorldTransform(), -1,
                                             -1);
    const btCollisionObjectWrapper secondWrap(nullptr, second->getCollisionShape(), second, second->getWorldTransform(),
                                              -1, -1);
    if (!pair.m_algorithm)
        pair.m_algorithm = findAlgorithm(&firstWrap, &secondWrap, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    if (!pair.m_algorithm) return;
    btManifoldResult result(&firstWrap, &secondWrap);
    pair.m_algorithm->processCollision(&firstWrap, &secondWrap, info, &result);
}

btPersistentManifold* PairDispatcher::getNewManifold(const btCollisionObject* first, const btCollisionObject* second) {
    if (!noting) return btCollisionDispatcher::getNewManifold(first, second);
    btPersistentManifold* manifold = nullptr;
    {
        const std::scoped_lock lock(pools);
        manifold = btCollisionDispatcher::getNewManifold(first, second);
        if (!manifold) return nullptr; // the pool is full and may not grow
        m_manifoldsPtr.pop_back();     // entered later, in its pair's turn
    }
    noting->push_back({manifold, true});
    return manifold;
}

void PairDispatcher::releaseManifold(btPersistentManifold* manifold) {
    if (noting)
        noting->push_back({manifold, false}); // nothing reads it any more; it is taken out in its pair's turn
    else
        btCollisionDispatcher::releaseManifold(manifold);
}

void* PairDispatcher::allocateCollisionAlgorithm(int size) {
    const std::scoped_lock lock(pools);
    return btCollisionDispatcher::allocateCollisionAlgorithm(size);
}

void PairDispatcher::freeCollisionAlgorithm(void* memory) {
    const std::scoped_lock lock(pools);
    btCollisionDispatcher::freeCollisionAlgorithm(memory);
}

void PairDispatcher::Enter(const Change& change) {
    if (change.made) {
        change.manifold->m_index1a = m_manifoldsPtr.size();
        m_manifoldsPtr.push_back(change.manifold);
    } else {
        btCollisionDispatcher::releaseManifold(change.manifold);
    }
}

} // namespace ostravel
