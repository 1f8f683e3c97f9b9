/*
 * Settles which simulation islands sleep and hands those that are awake to the solver, several at
 * a time where the settings allow. Solve sorts the union-find by island, updates the sleeping
 * states, gathers the manifolds by those states and then walks islands and manifolds side by side.
 * The steps share the member lists and the pointers set at the start of Solve, so their order
 * matters.
 */
#include "engine/physics/world/IslandBatches.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace ostravel {
namespace {

// The island of a manifold is that of its first body, unless that one is fixed and so has none.
int IslandOf(const btPersistentManifold& manifold) {
    const int first = manifold.getBody0()->getIslandTag();
    return first >= 0 ? first : manifold.getBody1()->getIslandTag();
}

template <class T>
T* FirstOf(std::vector<T>& entries) {
    // An empty vector's data() may or may not be null; the solver gets null in either case.
    return entries.empty() ? nullptr : entries.data();
}

} // namespace

bool IslandBatches::Suits(const btCollisionWorld& world, btSimulationIslandManager& islands, int constraintCount) {
    // The batches pass no constraints, and their manifolds are sorted by island alone, so a world
    // that wants more than that does not suit.
    return constraintCount == 0 && islands.getSplitIslands() &&
           !world.getDispatchInfo().m_deterministicOverlappingPairs;
}

void IslandBatches::Solve(btCollisionWorld& world, btSimulationIslandManager& islands, btConstraintSolver& solver,
                          const btContactSolverInfo& info) {
    this->solver = &solver;
    this->info = &info;
    dispatcher = world.getDispatcher();
    debugDrawer = world.getDebugDrawer();
    batchBodies.clear();
    batchManifolds.clear();
    solver.prepareSolve(world.getNumCollisionObjects(), dispatcher->getNumManifolds());
    // Puts the elements of an island next to each other, in ascending order of island. Both walks
    // over the elements rely on it.
    islands.getUnionFind().sortIslands();
    PutIslandsToSleepOrWake(world, islands);
    CollectManifolds();
    Process(world, islands);
    SolveBatch(); // whatever is left, even nothing, as Bullet does
    solver.allSolved(info, debugDrawer);
}

// An island sleeps once none of its bodies is awake. A body asleep in an island that is awake wakes, free to sleep
// again.
void IslandBatches::PutIslandsToSleepOrWake(btCollisionWorld& world, btSimulationIslandManager& islands) {
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    btUnionFind& find = islands.getUnionFind();
    const int elements = find.getNumElements();
    for (int start = 0, end = 1; start < elements; start = end) {
        const int island = find.getElement(start).m_id;
        for (end = start + 1; end < elements && find.getElement(end).m_id == island; ++end) {
        }
        bool allSleeping = true;
        for (int i = start; i < end && allSleeping; ++i) {
            // After the sort m_sz is no set's size but the object's index in the world's array.
            const btCollisionObject* object = objects[find.getElement(i).m_sz];
            const int state = object->getActivationState();
            // WANTS_DEACTIVATION does not count as awake here, so an island whose bodies all want
            // to sleep goes to sleep together.
            if (object->getIslandTag() == island && (state == ACTIVE_TAG || state == DISABLE_DEACTIVATION))
                allSleeping = false;
        }
        for (int i = start; i < end; ++i) {
            btCollisionObject* object = objects[find.getElement(i).m_sz];
            if (object->getIslandTag() != island) continue;
            if (allSleeping) {
                // Bullet ignores this for a body in DISABLE_SIMULATION, which keeps its state.
                object->setActivationState(ISLAND_SLEEPING);
            } else if (object->getActivationState() == ISLAND_SLEEPING) {
                object->setActivationState(WANTS_DEACTIVATION);
                object->setDeactivationTime(0);
            }
        }
    }
}

// The manifolds of islands that are awake, in the dispatcher's order. A kinematic body that is awake wakes what it
// touches, and the manifolds after it see that.
void IslandBatches::CollectManifolds() {
    // Unlike clear(), this keeps the memory of Bullet's array for the next step.
    entries.resize(0);
    const int count = dispatcher->getNumManifolds();
    for (int m = 0; m < count; ++m) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        auto* first = const_cast<btCollisionObject*>(manifold->getBody0());
        auto* second = const_cast<btCollisionObject*>(manifold->getBody1());
        if (first->getActivationState() == ISLAND_SLEEPING && second->getActivationState() == ISLAND_SLEEPING) continue;
        if (first->isKinematicObject() && first->getActivationState() != ISLAND_SLEEPING && first->hasContactResponse())
            second->activate();
        if (second->isKinematicObject() && second->getActivationState() != ISLAND_SLEEPING &&
            second->hasContactResponse())
            first->activate();
        // Bullet's dispatcher wants no response between two bodies that are both static or
        // kinematic, so one of the pair has an island. An entry with a negative island would sort
        // first, match no element and hold up the walk in Process.
        if (dispatcher->needsResponse(first, second)) entries.push_back({IslandOf(*manifold), manifold});
    }
}

// Each island that is awake, with its manifolds, goes into the batch, and the batch is solved once it has enough.
void IslandBatches::Process(btCollisionWorld& world, btSimulationIslandManager& islands) {
    // This sort is not stable, and the order it leaves within an island is the order in which the
    // solver gets the contacts. Another sort could change the results.
    entries.quickSort([](const Entry& a, const Entry& b) { return a.island < b.island; });
    sorted.clear();
    for (int i = 0; i < entries.size(); ++i) sorted.push_back(entries[i].manifold);

    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    btUnionFind& find = islands.getUnionFind();
    const int elements = find.getNumElements();
    const int manifolds = static_cast<int>(sorted.size());
    int startManifold = 0;
    // Both lists ascend by island, so one pass pairs them. With elements of islands 0, 0, 1, 3 and
    // entries of 0, 0, 3, island 0 takes the first two manifolds, island 1 none and island 3 the
    // last.
    for (int start = 0, end = 1; start < elements; start = end) {
        const int island = find.getElement(start).m_id;
        bool sleeping = true;
        islandBodies.clear();
        for (end = start; end < elements && find.getElement(end).m_id == island; ++end) {
            btCollisionObject* object = objects[find.getElement(end).m_sz];
            islandBodies.push_back(object);
            if (object->isActive()) sleeping = false;
        }
        int endManifold = startManifold;
        while (endManifold < manifolds && entries[endManifold].island == island) ++endManifold;
        const int islandManifolds = endManifold - startManifold;
        if (!sleeping)
            Add(FirstOf(islandBodies), static_cast<int>(islandBodies.size()),
                islandManifolds > 0 ? &sorted[startManifold] : nullptr, islandManifolds);
        // Sleeping islands are stepped over too: a sleeping body touching a fixed one that is not
        // marked as sleeping still has an entry.
        startManifold = endManifold;
    }
}

void IslandBatches::Add(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                        int manifoldCount) {
    // With no batching asked for, each island is solved alone and the batch stays empty.
    if (info->m_minimumSolverBatchSize <= 1) {
        solver->solveGroup(bodies, bodyCount, manifolds, manifoldCount, nullptr, 0, *info, debugDrawer, dispatcher);
        return;
    }
    batchBodies.insert(batchBodies.end(), bodies, bodies + bodyCount);
    batchManifolds.insert(batchManifolds.end(), manifolds, manifolds + manifoldCount);
    // Only manifolds count, and they must exceed the minimum. With a minimum of 100, islands of
    // 60, 40 and 5 are solved together once the third is in.
    if (static_cast<int>(batchManifolds.size()) > info->m_minimumSolverBatchSize) SolveBatch();
}

void IslandBatches::SolveBatch() {
    solver->solveGroup(FirstOf(batchBodies), static_cast<int>(batchBodies.size()), FirstOf(batchManifolds),
                       static_cast<int>(batchManifolds.size()), nullptr, 0, *info, debugDrawer, dispatcher);
    // Emptied so that no island is solved twice; the vectors keep their memory for the next batch.
    batchBodies.clear();
    batchManifolds.clear();
}

} // namespace ostravel
