/*
 * Picks the point that a returning bag flies to. With a playfield, nine places around the pile's
 * centre are scored, and the winner is reserved in AirTraffic so that later bags keep away from
 * it. If none is free, a fallback high over the centre is raised until the bag fits. The plain
 * variant reserves nothing and only goes over the highest bag.
 */
#include "pilot/flight/ReturnPlaces.h"

#include "hall/HybridPlayfield.h"
#include "pilot/flight/Level.h"

namespace ostravel {
namespace {

// The nine places that are tried, from the pile's centre.
constexpr std::array Columns{-1.25f, 0.0f, 1.25f};
constexpr std::array Rows{-0.85f, 0.45f, 1.75f};
constexpr float FootprintHeight = 1.7f;
constexpr float RimMargin = 0.38f;
constexpr float Spacing = 1.4f; // from the place of another returning bag

constexpr float Clearance = 0.22f;
constexpr float Raise = 0.2f;
constexpr int MostRaises = 30;
constexpr float FloorReach = 1.1f;
constexpr float HighestFloor = 7.5f; // a bag above this is still falling in

} // namespace

Vec3 ReturnPlaces::HybridReturnTarget(PilotBag& bag, Quat rotation) {
    const Vec3 center = stage.PileCenter();
    // Low places near the middle are best, with a slight liking for the side that the bag comes from.
    const Vec3 liked = (bag.Position() - center) * Vec3(0.2f, 0, 0.1f);
    std::optional<Vec3> best;
    float bestScore = Infinity;
    for (const float z : Rows) {
        for (const float x : Columns) {
            const auto place = FreePlaceOver(bag, center + Vec3(x, FootprintHeight, z), rotation);
            // Height counts in full and distance only at 0.12. A place at height 3 that is 1.25
            // from the liked point scores 3.15 and beats one at 3.2 right on it.
            const float score = place ? place->y + 0.12f * Distance(Vec3(x, 0, z), liked) : Infinity;
            // A tie keeps the earlier place, and an infinite score is never taken, so best stays
            // empty only when no place is free.
            if (score >= bestScore) continue;
            best = place;
            bestScore = score;
        }
    }
    const Vec3 target = best ? *best : FallbackPlace(bag, rotation);
    air.ReservePlace(bag, target);
    return target;
}

std::optional<Vec3> ReturnPlaces::FreePlaceOver(PilotBag& bag, Vec3 candidate, Quat rotation) const {
    if (!stage.HybridField()->FullFootprintInside(bag, candidate, rotation, RimMargin) || IsReserved(bag, candidate))
        return std::nullopt;
    // The length of the extents is the half diagonal, which leaves room however the bag is turned:
    // extents of 0.3, 0.4 and 1.2 give 1.3.
    candidate.y = FloorForReturn(candidate, bag) + Length(bag.VisualBounds().extents) + Clearance;
    // This tries 31 heights, the last one 6 above the first.
    for (int raises = 0; raises <= MostRaises; ++raises, candidate.y += Raise)
        if (bag.HybridPoseClear(candidate, rotation)) return candidate;
    return std::nullopt;
}

bool ReturnPlaces::IsReserved(const PilotBag& bag, Vec3 candidate) const {
    return std::ranges::any_of(air.HybridReturnTargets(), [&](const auto& reserved) {
        // The bag's own reservation does not block it, and height is ignored: two places one above
        // the other are still too close.
        return reserved.first.Get() != &bag && Length(Level(reserved.second - candidate)) < Spacing;
    });
}

float ReturnPlaces::FloorForReturn(Vec3 candidate, const PilotBag& bag) const {
    float floor = stage.PileCenter().y;
    for (PilotBag& other : heap.Remaining()) {
        if (&other == &bag || !other.IsActive() || air.IsReturning(other) ||
            other.Position().y > stage.PileCenter().y + HighestFloor)
            continue;
        const Bounds bounds = other.VisualBounds();
        // On each axis this is the distance from the candidate to the side of the box, negative
        // within it. A box 2 away with a half width of 1.2 leaves 0.8, which is under 1.1, so its
        // top counts.
        const Vec3 gap = glm::abs(bounds.center - candidate) - bounds.extents;
        if (gap.x < FloorReach && gap.z < FloorReach) floor = std::max(floor, bounds.Max().y);
    }
    return floor;
}

Vec3 ReturnPlaces::FallbackPlace(const PilotBag& bag, Quat rotation) const {
    Vec3 place = stage.PileCenter() + Vec3(0, 7, 0.4f);
    // Starts 2.5 above the highest reserved place, then climbs until the pose is clear.
    for (const auto& [other, reserved] : air.HybridReturnTargets()) place.y = std::max(place.y, reserved.y + 2.5f);
    while (!bag.HybridPoseClear(place, rotation)) place.y += 0.25f;
    return place;
}

Vec3 ReturnPlaces::PlainReturnTarget(const PilotBag& bag, Vec3 start) const {
    const Vec3 center = stage.PileCenter();
    float top = center.y + 1.2f;
    for (PilotBag& other : heap.Remaining())
        if (&other != &bag && !air.IsReturning(other)) top = std::max(top, other.ContactShape->WorldBounds().Max().y);
    // Only part of the bag's offset is kept: 2 to the right becomes 0.64, while 10 would become
    // 3.2 and is held at 1.45.
    return {center.x + Clamp((start.x - center.x) * 0.32f, -1.45f, 1.45f),
            top + bag.ContactShape->WorldBounds().extents.y + 0.35f,
            center.z + Clamp((start.z - center.z) * 0.15f, -0.6f, 1.8f)};
}

} // namespace ostravel
