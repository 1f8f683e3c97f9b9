#include "hall/playfield/LaneContacts.h"

#include "engine/physics/RigidBody.h"
#include "hall/PlayfieldBag.h"

namespace ostravel {
namespace {

constexpr float FrameClearance = 0.12f;
constexpr float LeastBeltLeft = 0.2f; // between the dock end and a bag that is set down

/// Across and along the belt, from its centre.
Vec2 OnBelt(const OrientedBox& belt, Vec3 point) {
    const Vec3 local = Inverse(belt.rotation) * (point - belt.center);
    return {local.x, local.z};
}

Vec2 HalfSize(const OrientedBox& belt) {
    return {belt.halfExtents.x, belt.halfExtents.z};
}

/// Narrows the stretch `enter`..`leave` of a segment to where it is within `half` of zero on one axis.
bool ClipToSlab(float start, float change, float half, float& enter, float& leave) {
    if (std::abs(change) < 1e-5f) return std::abs(start) <= half;
    const float first = (-half - start) / change;
    const float second = (half - start) / change;
    enter = std::max(enter, std::min(first, second));
    leave = std::min(leave, std::max(first, second));
    return enter <= leave;
}

/// How far the bag sticks out from its body in that direction.
float Reach(const PlayfieldBag& bag, Vec3 direction) {
    float reach = 0;
    for (const BoxCollider* shape : bag.QueryShapes) {
        const Bounds bounds = shape->WorldBounds();
        reach = std::max(reach, Dot(direction, bounds.center - bag.Body->Position()) + bounds.ExtentAlong(direction));
    }
    return reach;
}

} // namespace

void LaneContacts::FollowBelt() const {
    if (!lane || !beltContact) return;
    const SpriteRenderer* surface = lane->BeltSurfaceRenderer();
    beltContact->SetEnabled(surface ? surface->Object().IsActiveInHierarchy() : lane->IsOperational());
}

bool LaneContacts::Covers(Vec3 point) const {
    const OrientedBox belt = beltContact->WorldBox();
    return glm::all(glm::lessThanEqual(glm::abs(OnBelt(belt, point)), HalfSize(belt)));
}

Vec3 LaneContacts::Nearest(Vec3 point) const {
    const OrientedBox belt = beltContact->WorldBox();
    const Vec2 inside = glm::clamp(OnBelt(belt, point), -HalfSize(belt), HalfSize(belt));
    const Vec3 nearest = belt.center + belt.rotation * Vec3(inside.x, 0, inside.y);
    return {nearest.x, point.y, nearest.z};
}

std::optional<Vec3> LaneContacts::LastPointOnBelt(Vec3 from, Vec3 to, float padding) const {
    const OrientedBox belt = beltContact->WorldBox();
    const Vec2 half = HalfSize(belt) + Vec2(padding, 0);
    const Vec2 start = OnBelt(belt, from);
    const Vec2 change = OnBelt(belt, to) - start;
    float enter = 0, leave = 1;
    for (const int axis : {0, 1})
        if (!ClipToSlab(start[axis], change[axis], half[axis], enter, leave)) return std::nullopt;
    return Lerp(from, to, leave);
}

std::optional<Vec3> LaneContacts::ClearOfReceiver(Vec3 point, const PlayfieldBag& bag) const {
    if (beltFrames.empty()) return point;
    const OrientedBox belt = beltContact->WorldBox();
    const Vec3 forward = belt.rotation * Forward;

    float frameStart = Infinity; // this and the limit are measured along the belt from its centre
    for (const auto& frame : beltFrames) {
        const Bounds bounds = frame->WorldBounds();
        frameStart = std::min(frameStart, Dot(forward, bounds.center - belt.center) - bounds.ExtentAlong(forward));
    }
    const float limit = std::min(belt.halfExtents.z, frameStart - Reach(bag, forward) - FrameClearance);
    if (limit < LeastBeltLeft - belt.halfExtents.z) return std::nullopt;
    return point - forward * std::max(0.0f, Dot(forward, point - belt.center) - limit);
}

} // namespace ostravel
