#include "engine/physics/world/PairDispatcher.h"

#include "engine/core/WorkerPool.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>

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
    PutCostliestFirst();

    WorkerPool::Shared().ForEach(due.size(), [&](std::size_t place) {
        const std::uint32_t i = order[place];
        const auto start = std::chrono::steady_clock::now();
        noting = &changes[i];
        Collide(*due[i], info);
        noting = nullptr;
        const auto spent =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
        costs[i] = {due[i]->m_pProxy0, due[i]->m_pProxy1,
                    static_cast<std::uint32_t>(std::min<std::int64_t>(spent.count(), UINT32_MAX))};
    });
    for (std::size_t i = 0; i < due.size(); ++i) {
        for (const Change& change : changes[i]) Enter(change);
        changes[i].clear();
    }
}

// While a heap settles, the dearest pair of a substep takes about ten times as long as the average one, and one taken
// last keeps every other thread waiting. Pairs cost about what they cost the substep before, and the list of pairs
// seldom changes, so each place remembers its pair's last cost. Sorted by the length of that number, the costliest go
// first and the cheapest fill the gaps at the end; a pair that is new to its place goes last.
void PairDispatcher::PutCostliestFirst() {
    constexpr int Lengths = 33; // of a 32-bit number, from none to all its bits
    costs.resize(due.size(), Cost{nullptr, nullptr, 0});
    std::array<std::uint32_t, Lengths + 1> starts{};
    const auto lengthAt = [this](std::size_t i) {
        const Cost& cost = costs[i];
        const bool same = cost.first == due[i]->m_pProxy0 && cost.second == due[i]->m_pProxy1;
        return Lengths - 1 - (same ? std::bit_width(cost.nanoseconds) : 0);
    };
    for (std::size_t i = 0; i < due.size(); ++i) ++starts[lengthAt(i) + 1];
    for (int length = 1; length <= Lengths; ++length) starts[length] += starts[length - 1];
    order.resize(due.size());
    for (std::size_t i = 0; i < due.size(); ++i) order[starts[lengthAt(i)]++] = static_cast<std::uint32_t>(i);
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
