#pragma once

#include "engine/physics/world/ColliderGroup.h"
#include "engine/physics/world/ContactLog.h"

#include <map>
#include <memory>
#include <vector>

namespace ostravel {

class BulletWorld;
class SimulatedBody;

/// Keeps Bullet's world a copy of the collider index and steps it. Bullet is only ever changed from here and never
/// runs the game's code, so the game may do anything to a body at any moment.
class Dynamics {
public:
    static Dynamics& Shared();
    ~Dynamics();

    void Reset();
    /// Hands Bullet all that has changed, and wakes the bodies near each change.
    void Synchronize();
    void Step();
    void BeginDrawing(float stepFraction);
    void EndDrawing();

private:
    /// An object that stands where it is drawn, and the local pose to go back to.
    struct Displaced {
        Handle<ColliderGroup> group;
        RigidFrame truePose;
    };

    void DropOutdated();
    void AddAndFollow();
    void WakeDisturbed();
    void Simulate();
    /// Whether no body's object lies within another's.
    bool BranchesApart();

    ContactLog contacts;
    std::unique_ptr<BulletWorld> world; // only while there is a body
    std::map<Handle<ColliderGroup>, std::unique_ptr<SimulatedBody>> simulated;
    std::vector<SimulatedBody*> dynamic;
    std::vector<Bounds> disturbances;
    std::vector<Displaced> displaced;
    std::vector<const SceneObject*> roots; // the dynamic bodies' objects, kept for BranchesApart
    bool simulating = false;               // the last step moved bodies
};

} // namespace ostravel
