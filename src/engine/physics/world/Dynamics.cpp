#include "engine/physics/world/Dynamics.h"

#include "engine/core/Time.h"
#include "engine/core/WorkerPool.h"
#include "engine/physics/world/BulletWorld.h"
#include "engine/physics/world/ColliderIndex.h"
#include "engine/physics/world/SimulatedBody.h"

#include <algorithm>
#include <optional>

namespace ostravel {
namespace {

constexpr int Substeps = 2;
constexpr float WakingReach = 0.05f; // more than any gap across which a contact is kept

bool IsSimulatedBody(const ColliderGroup& group) {
    return group.Body() && SimulatedBody::IsNeededFor(group);
}

} // namespace

Dynamics& Dynamics::Shared() {
    static Dynamics dynamics;
    return dynamics;
}

Dynamics::~Dynamics() = default;

void Dynamics::Reset() {
    dynamic.clear();
    simulated.clear();
    world.reset();
    contacts.Clear();
    disturbances.clear();
    displaced.clear();
    simulating = false;
}

void Dynamics::Synchronize() {
    ColliderIndex& index = ColliderIndex::Shared();
    index.Refresh();
    DropOutdated();
    const auto needsWorld = [](const auto& group) { return IsSimulatedBody(*group); };
    if (!world && std::ranges::none_of(index.Groups(), needsWorld)) return;
    if (!world) world = std::make_unique<BulletWorld>(contacts);
    AddAndFollow();
    WakeDisturbed();
}

void Dynamics::Step() {
    // Roused now, the helpers are up by the time the first pairs are shared out. After a step that moved nothing, the
    // world most likely sleeps on, and they are left to sleep.
    std::optional<WorkerPool::Awake> awake;
    if (simulating) awake.emplace(WorkerPool::Shared());
    Synchronize();
    const auto isAwake = [](const SimulatedBody* body) { return !body->DynamicBody()->IsSleeping(); };
    simulating = std::ranges::any_of(dynamic, isAwake);
    if (!simulating) return;
    // The second substep's contacts are wanted as soon as the first one's solver is done.
    if (!awake) awake.emplace(WorkerPool::Shared());
    Simulate();
    awake.reset();
    contacts.Report();
}

void Dynamics::BeginDrawing(float stepFraction) {
    if (dynamic.empty()) return;
    ColliderIndex::Shared().Refresh();
    for (const SimulatedBody* body : dynamic) {
        const auto frame = body->FrameToDraw(stepFraction);
        if (!frame) continue;
        SceneObject& object = body->Group().Root();
        displaced.push_back({body->Group(), {object.LocalPosition(), object.LocalRotation()}});
        object.SetPose(frame->position, frame->rotation);
        body->Group().OverlookMoves();
    }
}

void Dynamics::EndDrawing() {
    for (const auto& [group, truePose] : displaced) {
        if (!group) continue;
        group->Root().SetLocalPosition(truePose.position);
        group->Root().SetLocalRotation(truePose.rotation);
        group->OverlookMoves();
    }
    displaced.clear();
}

void Dynamics::DropOutdated() {
    // Bullet's caches remember what has been, so only in a fresh world does a seed give the same heap again.
    const auto keepsWorld = [](const auto& entry) { return entry.first && IsSimulatedBody(*entry.first); };
    if (world && std::ranges::none_of(simulated, keepsWorld)) Reset();

    std::erase_if(simulated, [this](const auto& entry) {
        if (entry.second->IsCurrent()) return false;
        disturbances.push_back(entry.second->LastBounds());
        return true;
    });
}

void Dynamics::AddAndFollow() {
    dynamic.clear();
    for (const auto& group : ColliderIndex::Shared().Groups()) {
        if (!SimulatedBody::IsNeededFor(*group)) continue;
        auto& body = simulated[*group];
        if (!body) {
            body = std::make_unique<SimulatedBody>(*world, *group);
            disturbances.push_back(body->LastBounds());
        } else if (body->WasPlaced()) {
            disturbances.push_back(body->LastBounds());
            body->Follow();
            disturbances.push_back(body->LastBounds());
        }
        if (body->DynamicBody()) dynamic.push_back(body.get());
    }
}

// Bullet wakes nobody when a support goes; once one body is awake, though, it wakes all that lean on it.
void Dynamics::WakeDisturbed() {
    for (Bounds& zone : disturbances) {
        zone.extents += WakingReach;
        for (const SimulatedBody* body : dynamic)
            if (body->LastBounds().Intersects(zone)) body->DynamicBody()->WakeUp();
    }
    disturbances.clear();
}

void Dynamics::Simulate() {
    constexpr float Substep = Time::PhysicsStep / Substeps;
    int iterations = 1; // whatever a body asks, the contacts are solved
    for (SimulatedBody* body : dynamic) {
        iterations = std::max(iterations, body->DynamicBody()->Settings().solverIterations);
        body->BeginStep();
    }
    for (int i = 0; i < Substeps; ++i) {
        for (SimulatedBody* body : dynamic) body->Accelerate(Substep);
        world->Advance(Substep, iterations);
    }
    // Each body writes its own branch of the scene back, so the helpers can share them out, unless one body hangs
    // below another.
    if (!BranchesApart()) {
        for (SimulatedBody* body : dynamic) body->EndStep();
        return;
    }
    for (const SimulatedBody* body : dynamic) SceneObject::MovingTogether::Prepare(body->Group().Root());
    const SceneObject::MovingTogether moving;
    WorkerPool::Shared().ForEach(dynamic.size(), [this](std::size_t i) { dynamic[i]->EndStep(); });
}

bool Dynamics::BranchesApart() {
    roots.clear();
    for (const SimulatedBody* body : dynamic) roots.push_back(&body->Group().Root());
    std::ranges::sort(roots);
    return std::ranges::none_of(roots, [this](const SceneObject* root) {
        for (const SceneObject* above = root->Parent(); above; above = above->Parent())
            if (std::ranges::binary_search(roots, above)) return true;
        return false;
    });
}

} // namespace ostravel
