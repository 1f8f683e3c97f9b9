/*
 * Gathers velocities and pushes in motion, where the physics step finds them. Forces and torques
 * pass through BeginPush, which refuses a body that is not dynamic, wakes any other and picks the
 * sudden or the steady sum. In those sums linear and angular no longer depend on mass, while
 * torque still does.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/world/ColliderIndex.h"
#include "engine/physics/world/Dynamics.h"

namespace ostravel {
namespace {

bool IsSudden(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

} // namespace

Vec3 RigidBody::WorldCenterOfMass() const {
    ColliderIndex::Shared().Refresh();
    // The group's center of mass is relative to the body, so it is turned and then moved into the
    // world.
    return group ? Position() + Rotation() * group->CenterOfMass() : Position();
}

void RigidBody::SetKinematic(bool value) {
    if (kinematic == value) return;
    kinematic = value;
    Halt();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (kinematic) return;
    motion.velocity = velocity;
    // A zero velocity does not wake, so stopping a sleeper leaves it asleep.
    if (velocity != Vec3()) WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (kinematic) return;
    motion.angularVelocity = velocity;
    if (velocity != Vec3()) WakeUp();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // A force of 10 on mass 2 adds 5; as an Acceleration it adds the full 10.
    if (auto* push = BeginPush(mode)) push->linear += IgnoresMass(mode) ? force : force / settings.mass;
}

void RigidBody::AddForceAtPoint(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    AddForce(force, mode);
    const Vec3 torque = Cross(worldPoint - WorldCenterOfMass(), force);
    // When mass is ignored, force is meant per unit of mass, so the torque is scaled up: 3 at an
    // arm of 2 on mass 4 gives 24.
    if (auto* push = BeginPush(mode)) push->torque += IgnoresMass(mode) ? torque * settings.mass : torque;
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (auto* push = BeginPush(mode)) (IgnoresMass(mode) ? push->angular : push->torque) += torque;
}

void RigidBody::Sleep() {
    // What was placed before this call must not wake it afterwards.
    Dynamics::Shared().Synchronize();
    motion = {.asleep = true};
}

void RigidBody::WakeUp() {
    motion.asleep = false;
    motion.roused = true;
}

void RigidBody::OnCreate() {
    group = &ColliderIndex::Shared().AddBody(*this);
}

void RigidBody::OnDestroy() {
    if (group) ColliderIndex::Shared().RemoveGroup(*group);
    group = nullptr;
}

// Replaces the whole motion, so pushes still waiting are dropped along with the velocities.
void RigidBody::Halt() {
    motion = {.roused = true};
}

BodyMotion::Push* RigidBody::BeginPush(ForceMode mode) {
    if (!IsDynamic()) return nullptr;
    WakeUp();
    return IsSudden(mode) ? &motion.sudden : &motion.steady;
}

} // namespace ostravel
