/*
 * Implements the scalar, vector and rotation helpers that the header only declares. Degenerate
 * input has a defined result: directions too short to normalise give the identity rotation, and a
 * zero normal leaves the vector as it was. Angles between vectors or rotations come from atan2,
 * and the functions build on one another, as RotateTowards does on Angle and Slerp.
 */
#include "engine/core/Math.h"

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

namespace ostravel {
namespace {

float WrapDegrees(float radians) {
    constexpr float Noise = 1e-6f; // must not turn 0 into 360
    return std::abs(radians) < Noise ? 0 : Repeat(Degrees(radians), 360);
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Near the x axis the product with Right would all but vanish, so Up takes its place.
    return Normalized(Cross(direction, std::abs(direction.x) < 0.9f ? Right : Up));
}

} // namespace

bool Approximately(float a, float b) {
    constexpr float Floor = 8 * std::numeric_limits<float>::denorm_min();
    // Without the floor two zeros would count as different, since 0 < 0 is false.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Floor);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    // A negative `maxStep` moves away from the target; the separate test for 0 then prevents a
    // division by zero.
    if (distance == 0 || distance <= maxStep) return target;
    return current + (target - current) / distance * maxStep;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the turn is Repeat(-340, 360) = 20; from 10 to 350 it is 340, returned as
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds) {
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float x = frequency * seconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x); // e^−x, as in Game Programming Gems 4
    const float offset = current - target;
    const float drift = (velocity + frequency * offset) * seconds;
    const float nextOffset = (offset + drift) * decay;
    // An offset that changes sign, say from -1 to 0.2, has passed the target: the value lands on
    // it and the velocity is dropped.
    if ((offset < 0) == (nextOffset > 0)) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - frequency * drift) * decay;
    return target + nextOffset;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const float squaredLength = SquaredLength(normal);
    return squaredLength > 0 ? v - normal * (Dot(v, normal) / squaredLength) : v;
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * Right, up = rotation * Up, forward = rotation * Forward;
    // Never negative, so the pitch lies within 90° of level before it is wrapped: Euler(100, 0, 0)
    // comes back as about (80, 180, 180), the same rotation.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one turn; the yaw gets all of it.
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(Radians(angle), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    const Vec3 x = Normalized(Cross(up, z));
    // `up` is zero or parallel to `forward` and cannot settle the roll, so the shortest turn
    // decides it.
    if (x == Vec3()) return FromToRotation(Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    if (a == Vec3() || b == Vec3()) return {};
    // For opposite directions the quaternion below shrinks to zero and has no axis; any
    // perpendicular one serves for the half turn.
    if (Dot(a, b) < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // (1 + cos, sin · axis) is a multiple of the half-angle quaternion, so normalising is enough:
    // at 90° it is (1, axis), which becomes 0.707 of each.
    return glm::normalize(Quat(1 + Dot(a, b), Cross(a, b)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = Angle(from, to);
    // Equal rotations return here for any limit from 0 up, before the division by their angle.
    return angle <= maxAngle ? to : Slerp(from, to, maxAngle / angle);
}

float Angle(Quat a, Quat b) {
    // The arc cosine of the dot product cannot tell small angles apart.
    const Quat between = Inverse(a) * b;
    // q and -q are the same rotation; the absolute value takes the shorter way, so the result
    // stays within 0..180.
    return Degrees(2 * std::atan2(Length(Vec3(between.x, between.y, between.z)), std::abs(between.w)));
}

float Angle(Vec3 a, Vec3 b) {
    // Both arguments grow with the two lengths alike, so neither vector needs to be normalised.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

std::string ToString(Vec3 v, int decimals) {
    return fmt::format("({1:.{0}f}, {2:.{0}f}, {3:.{0}f})", decimals, v.x, v.y, v.z);
}

std::string ToString(Vec2 v, int decimals) {
    return fmt::format("({1:.{0}f}, {2:.{0}f})", decimals, v.x, v.y);
}

} // namespace ostravel
