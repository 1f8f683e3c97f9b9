#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/world/BulletMath.h"
#include "engine/physics/world/GroupShape.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace ostravel {

/// A collider group in Bullet's world, for as long as it keeps its pieces and stays either dynamic or fixed. Kinematic
/// bodies are fixed ones that get placed anew, which is why placing them imparts no velocity.
class SimulatedBody {
public:
    SimulatedBody(btDiscreteDynamicsWorld& world, ColliderGroup& group);
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;
    ~SimulatedBody();

    static const SimulatedBody& Of(const btCollisionObject& object);
    static bool IsNeededFor(const ColliderGroup& group);

    /// False once the group is gone, or needs another counterpart or none.
    bool IsCurrent() const;
    bool WasPlaced() const { return placementRevision != group->PlacementRevision(); }
    /// Goes to where the group has been placed.
    void Follow();
    /// Where it was last known to be, also when the group is gone.
    const Bounds& LastBounds() const { return lastBounds; }

    // The rest is for current ones only.
    ColliderGroup& Group() const { return *group; }
    /// None unless it is dynamic.
    RigidBody* DynamicBody() const { return dynamic ? body : nullptr; }
    Vec3 Velocity() const { return FromBullet(rigid.getLinearVelocity()); }

    // A step of a dynamic one.
    void BeginStep();
    void Accelerate(float seconds);
    void EndStep();

    /// The frame between those of the last two steps; none when it is to be drawn where it is.
    std::optional<RigidFrame> FrameToDraw(float stepFraction) const;

private:
    void TakeSettings(const BodySettings& settings);
    void PlaceRigid();
    btVector3 SpinFrom(const BodyMotion::Push& push) const;

    btDiscreteDynamicsWorld& world;
    Handle<ColliderGroup> group;
    RigidBody* body;
    bool dynamic;
    int shapeRevision;
    int placementRevision = 0;
    Bounds lastBounds;
    GroupShape shape;
    btRigidBody rigid;
    std::optional<RigidFrame> previousFrame; // only when the last step moved it
};

} // namespace ostravel
