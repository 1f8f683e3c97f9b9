/*
 * Answers placement questions from a bag's turned collider, not from its sprite. TurnedBox puts
 * the collider into the world; the envelope test uses its turned corners, while the frame and
 * support tests use the upright box around it. ConstrainToDeepPlatformEnvelope combines both: it
 * first shifts the bag sideways into the frame, then pulls it toward the basin if the envelope
 * still rejects it.
 */
#include "prototype2d/layout/BagPlacement.h"

#include "hall/RidazorEnvironmentBuilder.h"
#include "prototype2d/layout/Bisect.h"

namespace ostravel {
namespace {

using Hall = RidazorEnvironmentBuilder;

constexpr float PlatformEnvelopeMargin = 0.12f;
constexpr float ProductionFrameHalfWidth = 4.32f;
constexpr float ProductionFrameSafetyMargin = 0.1f;
constexpr float FrameTolerance = 0.0001f;
constexpr float LeastSupportOverlap = 0.08f; // sideways
constexpr float GreatestSupportGap = 0.22f;  // up and down

/// A bag's collider in the world, without any margin.
struct TurnedBox {
    explicit TurnedBox(const BagSpawnData& bag)
        : axis(OnCircle(bag.Rotation)),
          halfSize(LuggageSpriteLibrary::GetColliderSize(bag.PresentationOwner) * bag.Size / 2.0f),
          center(bag.Position + Turn(LuggageSpriteLibrary::GetColliderOffset(bag.PresentationOwner) * bag.Size)) {}

    Vec2 Turn(Vec2 v) const { return {axis.x * v.x - axis.y * v.y, axis.y * v.x + axis.x * v.y}; }

    Vec2 axis;
    Vec2 halfSize;
    Vec2 center;
};

struct Aabb {
    Vec2 center;
    Vec2 halfExtents;
};

Aabb GetColliderAabb(const BagSpawnData& bag) {
    const TurnedBox box(bag);
    const Vec2 reach = glm::abs(box.axis);
    // Each half extent adds the shares of both sides. A half size of (0.5, 1) turned by 90 degrees
    // becomes (1, 0.5), and with the margin (1.12, 0.62).
    return {box.center,
            Vec2(Dot(reach, box.halfSize), Dot(Vec2(reach.y, reach.x), box.halfSize)) + PlatformEnvelopeMargin};
}

bool FitsDeepPlatformEnvelope(const BagSpawnData& bag) {
    constexpr Vec2 Corners[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    const TurnedBox box(bag);
    return std::ranges::all_of(Corners, [&](Vec2 corner) {
        // The margin is added before turning, so it grows the box along its own sides.
        const Vec2 point = box.center + box.Turn(corner * (box.halfSize + PlatformEnvelopeMargin));
        return Hall::ContainsDeepPlatformLuggageEnvelopePoint(point);
    });
}

/// The middle of the collider's bottom edge.
Vec2 GetOwnerSupportContact(const BagSpawnData& bag) {
    const TurnedBox box(bag);
    return box.center + box.Turn({0, -box.halfSize.y});
}

float TargetFrameCenterLimit(Vec2 halfExtents) {
    // How far the collider's center may stray from x = 0. A half width of 1.12 leaves 4.32 - 1.12
    // - 0.1 = 3.1; a box too wide for the frame gets 0 and has to sit in the middle.
    return std::max(0.0f, ProductionFrameHalfWidth - halfExtents.x - ProductionFrameSafetyMargin);
}

bool FitsTargetFrame(const Aabb& box) {
    // The tolerance accepts a bag that was clamped exactly onto the limit and came out slightly
    // beyond it through rounding.
    return std::abs(box.center.x) <= TargetFrameCenterLimit(box.halfExtents) + FrameTolerance;
}

} // namespace

bool BagPlacement::IsInsideDeepPlatformEnvelope(const BagSpawnData& bag) {
    return FitsDeepPlatformEnvelope(bag);
}

bool BagPlacement::IsInsideHeroAuthoringEnvelope(const BagSpawnData& bag) {
    if (bag.Layer == 0) return FitsDeepPlatformEnvelope(bag);
    const Vec2 contact = GetOwnerSupportContact(bag);
    return Hall::ContainsDeepPlatformLuggageEnvelopePoint(contact) && !Hall::ContainsDeepPlatformFrontWall(contact);
}

bool BagPlacement::IsInsideTargetFrame(const BagSpawnData& bag) {
    return FitsTargetFrame(GetColliderAabb(bag));
}

bool BagPlacement::HasSupportContact(const BagSpawnData& upper, const BagSpawnData& lower) {
    const Aabb a = GetColliderAabb(upper);
    const Aabb b = GetColliderAabb(lower);
    // Negative values are gaps. Both boxes already include the 0.12 margin, so vertically the bare
    // boxes may be up to 0.22 + 0.24 = 0.46 apart. The test is symmetric and does not check which
    // bag is higher.
    const Vec2 overlap = a.halfExtents + b.halfExtents - glm::abs(a.center - b.center);
    return overlap.x >= LeastSupportOverlap && overlap.y >= -GreatestSupportGap;
}

Vec2 BagPlacement::ConstrainToDeepPlatformEnvelope(BagSpawnData bag) {
    const Aabb box = GetColliderAabb(bag);
    // From the pivot to the collider's center. It stays the same while the bag only moves, so it
    // can convert between the two throughout.
    const Vec2 offset = box.center - bag.Position;
    const float limit = TargetFrameCenterLimit(box.halfExtents);
    bag.Position.x = Clamp(box.center.x, -limit, limit) - offset.x;
    if (FitsDeepPlatformEnvelope(bag)) return bag.Position;

    // The pivot position that puts the collider's center on the basin's middle.
    const Vec2 inner = Hall::DeepPlatformBasinCenter - offset;
    const Vec2 outward = bag.Position - inner;
    // The bisection relies on the fit being lost only once on the way out. If 0.8 is the limit,
    // the bag ends at 0.8 * 0.995 = 0.796 of the way; if no tried fraction fits, it ends at the
    // inner position.
    return inner + outward * SafelyFittingFraction([&](float fraction) {
                       bag.Position = inner + outward * fraction;
                       return FitsDeepPlatformEnvelope(bag);
                   });
}

} // namespace ostravel
