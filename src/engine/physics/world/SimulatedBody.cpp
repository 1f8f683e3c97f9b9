/*
 * Ties a collider group to a rigid body in Bullet's world and carries state between the two. For a
 * dynamic group, BeginStep hands over settings, sleep and velocities, Accelerate applies steady
 * pushes, gravity, damping and caps, and EndStep writes the outcome back to the body's motion and
 * moves the group. Follow goes the other way when the group has been placed. Revisions of shape
 * and placement, noted when they were last taken over, tell whether the counterpart still fits.
 */
#include "engine/physics/world/SimulatedBody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/world/ColliderIndex.h"

namespace ostravel {
namespace {

constexpr float SleepSpinPerSpeed = 1.62f; // radians for each unit

bool IsDynamic(const ColliderGroup& group) {
    return group.Body() && group.Body()->IsDynamic();
}

// The factor stops at zero, so strong damping halts a body but never turns it round: damping 60
// over 0.02 s would give 1 - 1.2. The cap comes last and limits the damped speed.
btVector3 Restrained(const btVector3& velocity, float damping, float cap, float seconds) {
    return ToBullet(ClampLength(FromBullet(velocity) * std::max(0.0f, 1 - damping * seconds), cap));
}

} // namespace

SimulatedBody::SimulatedBody(btDiscreteDynamicsWorld& world, ColliderGroup& group)
    : world(world), group(group), body(group.Body()), dynamic(IsDynamic(group)), shapeRevision(group.ShapeRevision()),
      shape(group), rigid(0, nullptr, &shape) {
    rigid.setUserPointer(this);
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY); // also clears the gyroscopic term
    if (dynamic) TakeSettings(body->Settings());
    PlaceRigid();
    // Mass and place are set by now, because Bullet files a body as static or dynamic and reckons
    // its bounds as it is added.
    world.addRigidBody(&rigid);
}

SimulatedBody::~SimulatedBody() {
    // The world holds a bare pointer to the member, so it must let go before the member is
    // destroyed.
    world.removeRigidBody(&rigid);
}

const SimulatedBody& SimulatedBody::Of(const btCollisionObject& object) {
    return *static_cast<const SimulatedBody*>(object.getUserPointer());
}

bool SimulatedBody::IsNeededFor(const ColliderGroup& group) {
    return !group.Pieces().empty() || IsDynamic(group);
}

bool SimulatedBody::IsCurrent() const {
    return group && shapeRevision == group->ShapeRevision() && dynamic == IsDynamic(*group);
}

void SimulatedBody::Follow() {
    PlaceRigid();
    world.updateSingleAabb(&rigid);
}

void SimulatedBody::BeginStep() {
    const BodyMotion& motion = body->Motion();
    TakeSettings(body->Settings());
    if (motion.asleep)
        rigid.forceActivationState(ISLAND_SLEEPING);
    else if (motion.roused)
        rigid.activate();
    // Sudden pushes count in full, whatever the length of the step; steady ones are spread over
    // time in Accelerate.
    rigid.setLinearVelocity(ToBullet(motion.velocity + motion.sudden.linear));
    rigid.setAngularVelocity(ToBullet(motion.angularVelocity) + SpinFrom(motion.sudden));
}

// Bullet damps in a way that lets a heavily damped body hang in the air, and it has no speed caps.
void SimulatedBody::Accelerate(float seconds) {
    // Without this a sleeping body would pile up speed from gravity while it lies still.
    if (!rigid.isActive()) return;
    const BodySettings& settings = body->Settings();
    const BodyMotion::Push& push = body->Motion().steady;
    const Vec3 acceleration = push.linear + (settings.useGravity ? Physics::Gravity : Vec3());
    rigid.setLinearVelocity(Restrained(rigid.getLinearVelocity() + ToBullet(acceleration) * seconds,
                                       settings.linearDamping, settings.maxLinearSpeed, seconds));
    rigid.setAngularVelocity(Restrained(rigid.getAngularVelocity() + SpinFrom(push) * seconds, settings.angularDamping,
                                        settings.maxAngularSpeed, seconds));
}

void SimulatedBody::EndStep() {
    BodyMotion& motion = body->Motion();
    // Read before the next line overwrites the motion, pushes included.
    const bool sleptThrough = motion.asleep && !rigid.isActive();
    motion = {.asleep = true};
    if (rigid.isActive()) motion = {Velocity(), FromBullet(rigid.getAngularVelocity())};

    previousFrame.reset();
    // A body that fell asleep during this very step still goes on, so that its group gets the
    // final place.
    if (sleptThrough) return;
    if (!motion.asleep) previousFrame = group->Frame();
    // Bullet moves the centre of mass; the inverse undoes the offset that PlaceRigid put in.
    ColliderIndex::Shared().Carry(*group, FromBullet(rigid.getWorldTransform() * shape.MassFrame().inverse()));
    lastBounds = group->WorldBounds();
}

std::optional<RigidFrame> SimulatedBody::FrameToDraw(float stepFraction) const {
    // IsCurrent comes before WasPlaced, which needs a group that still exists.
    if (!previousFrame || !IsCurrent() || WasPlaced() || body->IsSleeping()) return std::nullopt;
    if (body->Settings().interpolation == BodyInterpolation::None) return std::nullopt;
    return RigidFrame{Lerp(previousFrame->position, group->Frame().position, stepFraction),
                      Slerp(previousFrame->rotation, group->Frame().rotation, stepFraction)};
}

void SimulatedBody::TakeSettings(const BodySettings& settings) {
    constexpr float LeastMass = 1e-6f; // Bullet takes a body without mass for a fixed one
    const float mass = std::max(settings.mass, LeastMass);
    // The shape's inertia is for a mass of one, hence the scaling.
    rigid.setMassProps(mass, shape.Inertia() * mass);
    rigid.updateInertiaTensor();
    // The threshold is half the square of a speed: 0.005 gives 0.1, and a spin of 0.162.
    const float sleepSpeed = std::sqrt(2 * settings.sleepThreshold);
    rigid.setSleepingThresholds(sleepSpeed, sleepSpeed * SleepSpinPerSpeed);
}

void SimulatedBody::PlaceRigid() {
    rigid.setCenterOfMassTransform(ToBullet(group->Frame()) * shape.MassFrame()); // the interpolation transform too
    placementRevision = group->PlacementRevision();
    lastBounds = group->WorldBounds();
    // Without a previous frame nothing is drawn sweeping from the old place to the new one.
    previousFrame.reset();
}

// Torque is resisted by the body's inertia, while the angular part is added as it is.
btVector3 SimulatedBody::SpinFrom(const BodyMotion::Push& push) const {
    return rigid.getInvInertiaTensorWorld() * ToBullet(push.torque) + ToBullet(push.angular);
}

} // namespace ostravel
