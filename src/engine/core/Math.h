#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace ostravel {

// Space is left-handed with y up. Vectors start as zero and rotations as the identity. Angles are in degrees
// unless a name says otherwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}
constexpr float Square(float value) {
    return value * value;
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
/// Unlike std::clamp this accepts crossed limits: the lower one is tested first.
constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : value > max ? max : value;
}
/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// 3t² − 2t³ of t clamped to 0..1.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}
/// The share of the remaining way that an exponential approach at `rate` per second covers in `seconds`.
inline float EaseFactor(float rate, float seconds) {
    return Clamp01(1 - std::exp(-rate * seconds));
}
/// Wraps into 0..length.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}
/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

/// Equal to within one millionth of the larger.
bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// The shortest signed turn from one angle to the other.
float DeltaAngle(float from, float to);
/// Critically damped approach that never passes the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds);

template <glm::length_t N>
using Vector = glm::vec<N, float>;
template <glm::length_t N>
float Dot(Vector<N> a, Vector<N> b) {
    return glm::dot(a, b);
}
template <glm::length_t N>
float SquaredLength(Vector<N> v) {
    return glm::dot(v, v);
}
template <glm::length_t N>
float Length(Vector<N> v) {
    return glm::length(v);
}
template <glm::length_t N>
float Distance(Vector<N> a, Vector<N> b) {
    return glm::length(b - a);
}
/// Zero for a vector no longer than 0.00001.
template <glm::length_t N>
Vector<N> Normalized(Vector<N> v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vector<N>();
}
template <glm::length_t N>
Vector<N> ClampLength(Vector<N> v, float max) {
    return SquaredLength(v) > max * max ? Normalized(v) * max : v;
}
/// The point of the unit circle at that angle, anticlockwise from the x axis.
inline Vec2 OnCircle(float angle) {
    return {std::cos(Radians(angle)), std::sin(Radians(angle))};
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
bool IsFinite(Vec3 v);

/// Turns about z, then x, then y, each a fixed axis.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// Turns Forward onto `forward`, with Up as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = Up);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
/// Along the shorter arc, with t clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxAngle);
float Angle(Quat a, Quat b);
float Angle(Vec3 a, Vec3 b);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return matrix * Vec4(vector, 0);
}

/// For the log: "(1.00, 2.00, 3.00)".
std::string ToString(Vec3 v, int decimals = 2);
std::string ToString(Vec2 v, int decimals = 2);

} // namespace ostravel
