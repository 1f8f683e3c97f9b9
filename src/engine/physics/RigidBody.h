#pragma once

#include "engine/physics/world/BodyMotion.h"
#include "engine/scene/SceneObject.h"

namespace ostravel {

class ColliderGroup;

enum class BodyInterpolation { None, Interpolate };
/// All behave alike: Bullet cannot sweep a compound shape, so it is the short substeps that stop tunnelling.
enum class CollisionDetection { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// What may be tuned on a body at any time. Speeds are per second, angles in radians.
struct BodySettings {
    float mass = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    float maxLinearSpeed = Infinity;
    float maxAngularSpeed = 7;
    float maxDepenetrationSpeed = 10;
    float sleepThreshold = 0.005f; // kinetic energy for each unit of mass
    /// All bodies share one count of solver passes a substep, the greatest solverIterations. Bullet has no passes for
    /// velocities alone, so solverVelocityIterations is kept as set but changes nothing.
    int solverIterations = 6;
    int solverVelocityIterations = 1;
    bool useGravity = true;
    BodyInterpolation interpolation = BodyInterpolation::None;
    CollisionDetection collisionDetection = CollisionDetection::Discrete;
};

/// Lets the physics move its object, with the colliders on and below it as its shape. The body's pose is always its
/// object's: placing the object places the body, imparts no velocity and wakes what it touched. Interpolation
/// affects only the picture.
class RigidBody final : public Component {
public:
    explicit RigidBody(const BodySettings& settings = {}) : settings(settings) {}

    BodySettings& Settings() { return settings; }
    const BodySettings& Settings() const { return settings; }

    Vec3 Position() const { return Object().Position(); }
    Quat Rotation() const { return Object().Rotation(); }
    Vec3 WorldCenterOfMass() const;

    /// A kinematic body stays where it is put, has no velocity and ignores any that it is given.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    Vec3 Velocity() const { return motion.velocity; }
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const { return motion.angularVelocity; }
    void SetAngularVelocity(Vec3 velocity);

    // These act in the next physics step, and wake the body.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPoint(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const { return motion.asleep; }
    void Sleep();
    void WakeUp();

    void OnCreate() override;
    void OnDisable() override { Halt(); }
    void OnDestroy() override;

    // For the collision world.
    bool IsDynamic() const { return IsLive() && !kinematic; }
    ColliderGroup* Group() const { return group; }
    BodyMotion& Motion() { return motion; }

private:
    void Halt();
    /// Wakes it; none when forces do not move it.
    BodyMotion::Push* BeginPush(ForceMode mode);

    BodySettings settings;
    BodyMotion motion;
    bool kinematic = false;
    ColliderGroup* group = nullptr;
};

} // namespace ostravel
