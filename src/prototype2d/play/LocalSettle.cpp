/*
 * Moves up to four bags after one has left the pile, or hands the removal to the authored pile if
 * there is one. The bags are chosen first, in waves starting from the removed one; then each gets
 * new supports, a small step down and sideways, and a slight turn. The set of moving ids is
 * complete before the first bag starts, so no moving bag is picked as a support. Variation comes
 * from hashing the seed with the two bag ids, which makes it repeatable.
 */
#include "prototype2d/play/LocalSettle.h"

#include "prototype2d/layout/Bisect.h"

namespace ostravel {
namespace {

constexpr float CascadeReach = 2.1f;  // from the removed bag
constexpr float SupportReach = 1.85f; // for a bag that has lost both its supports
constexpr float SupportPull = 0.22f;  // of the way sideways to what still carries a bag
constexpr float MaximumSideStep = 0.12f;
constexpr int TargetSearchSteps = 10;

/// From the low 16 bits.
float SideJitter(std::uint32_t bits) {
    // Bits of 0 give -0.018 and 0xFFFF gives +0.018.
    return ((bits & 0xFFFF) / 32767.5f - 1) * 0.018f;
}

/// Degrees, with the sign of bit 16 and the size of the bits above it.
float TurnJitter(std::uint32_t bits) {
    // The top 15 bits run from 0 to 32767, so the turn is between 1.1 and 2.4 degrees.
    const float turn = 1.1f + 1.3f * std::min(1.0f, (bits >> 17) / 32767.0f);
    return bits & 0x10000 ? turn : -turn;
}

} // namespace

Sequence LocalSettle::SettleAfterRemoval(int removedId, Vec3 removedPosition) {
    lastRemovedBagId = removedId;
    lastLocalSettleMovedIds.clear();
    if (pile.Authored()) {
        co_await pile.Authored()->ApplyRemovalState(removedId, pile.Bags());
        co_return;
    }

    MovingIds movingIds;
    movingIds.insert(removedId);
    const BagPieces moving = ChooseMovingBags(removedPosition, movingIds);
    float duration = 0;
    for (int i = 0, count = std::ssize(moving); i < count; ++i) {
        // Later bags sink deeper and take longer: with four, the drops go from 0.065 to 0.105 and
        // the times from 0.24 to 0.315 seconds. The last time is the longest, so the wait after
        // the loop covers them all.
        duration = 0.24f + 0.025f * i;
        StartSettling(*moving[i], 0.065f + 0.04f * InverseLerp(0, count - 1, i), duration, movingIds);
    }
    if (!moving.empty()) co_await WaitSeconds(duration + 0.02f);
}

std::uint32_t LocalSettle::DeterministicSettleBits(int seed, int removedId, int neighborId) {
    // The products are unsigned and wrap, so large or negative seeds and ids also give
    // well-defined bits.
    std::uint32_t bits = (seed * 0x9E3779B9U) ^ (removedId * 0x85EBCA6BU) ^ (neighborId * 0xC2B2AE35U);
    bits = (bits ^ (bits >> 16)) * 0x7FEB352DU;
    bits = (bits ^ (bits >> 15)) * 0x846CA68BU;
    return bits ^ (bits >> 16);
}

int LocalSettle::DeterministicSettleRank(int seed, int removedId, int neighborId) {
    return static_cast<std::int32_t>(DeterministicSettleBits(seed, removedId, neighborId));
}

Vec3 LocalSettle::FindValidLocalSettleTarget(const BagPiece& bag, Vec3 requestedDelta) {
    // The largest step StartSettling asks for, 0.12 sideways and 0.105 down, is about 0.16 long,
    // so the limit of 0.18 only cuts longer requests.
    const Vec3 step = ClampLength(requestedDelta, MaximumLocalSettleTranslation);
    const auto isValid = [&](float fraction) {
        return bag.IsValidRestingPlacement(bag.HomePosition() + step * fraction, bag.Home().Angle());
    };
    return bag.HomePosition() + step * (isValid(1) ? 1 : LargestFittingFraction(TargetSearchSteps, isValid));
}

/// First the bags that rested on the removed one, wherever they lie; then, wave by wave, the near ones above those.
BagPieces LocalSettle::ChooseMovingBags(Vec3 removedPosition, MovingIds& movingIds) const {
    BagPieces moving;
    for (float reach = Infinity;; reach = CascadeReach) {
        const BagPieces wave = FindDependents(movingIds, removedPosition, reach);
        if (wave.empty()) return moving;
        for (const auto& bag : wave) {
            moving.push_back(bag);
            // Marking the bag as moving lets the next wave find the bags that rest on it, and
            // keeps it from being chosen twice.
            movingIds.insert(bag->Id());
            if (moving.size() == MaximumLocalSettleMoves) return moving;
        }
    }
}

BagPieces LocalSettle::FindDependents(const MovingIds& movingIds, Vec3 removedPosition, float reach) const {
    BagPieces dependents = pile.Where([&](const BagPiece& bag) {
        return !movingIds.contains(bag.Id()) && Distance(bag.HomePosition(), removedPosition) <= reach &&
               (movingIds.contains(bag.SupportA()) || movingIds.contains(bag.SupportB()));
    });
    // The hash decides who goes first when more bags qualify than may move. The id settles equal
    // ranks, so the order of the pile's own list has no influence.
    std::ranges::sort(dependents, {}, [this](const auto& bag) {
        return std::pair(DeterministicSettleRank(pile.Seed(), lastRemovedBagId, bag->Id()), bag->Id());
    });
    return dependents;
}

void LocalSettle::StartSettling(BagPiece& bag, float drop, float duration, const MovingIds& movingIds) {
    const Supports supports = ResolveRemainingSupports(bag, movingIds);
    const std::uint32_t bits = DeterministicSettleBits(pile.Seed(), lastRemovedBagId, bag.Id());
    // Support 0.5 to the right pulls by 0.11; jitter can raise that to 0.128, which the clamp
    // below cuts to 0.12.
    const float pull = (supports.supportCenter.x - bag.HomePosition().x) * SupportPull;
    const Vec3 step{Clamp(pull + SideJitter(bits), -MaximumSideStep, MaximumSideStep), -drop, 0};

    bag.UpdateSupports(supports.supportA, supports.supportB);
    lastLocalSettleMovedIds.push_back(bag.Id());
    bag.Run(bag.AnimateSettle(FindValidLocalSettleTarget(bag, step), bag.Home().Angle() + TurnJitter(bits), duration));
}

// A surviving support keeps its slot. Only when both are gone is a replacement sought, and it goes
// into the first slot. With nothing found, the centre lies straight below the bag, so there is no
// sideways pull and only the jitter remains.
LocalSettle::Supports LocalSettle::ResolveRemainingSupports(const BagPiece& bag, const MovingIds& movingIds) const {
    const BagPiece* a = FindStableSupport(bag.SupportA(), movingIds);
    const BagPiece* b = FindStableSupport(bag.SupportB(), movingIds);
    if (!a && !b) a = FindNearestStableSupport(bag, movingIds);

    if (a && b && a != b) return {a->Id(), b->Id(), (a->HomePosition() + b->HomePosition()) / 2.0f};
    if (a) return {a->Id(), NoSupport, a->HomePosition()};
    if (b) return {NoSupport, b->Id(), b->HomePosition()};
    return {NoSupport, NoSupport, bag.HomePosition() + Down * 0.1f};
}

const BagPiece* LocalSettle::FindStableSupport(int id, const MovingIds& movingIds) const {
    if (id < 0 || movingIds.contains(id)) return nullptr;
    const BagPieces found = pile.Where([id](const BagPiece& bag) { return bag.Id() == id; });
    return found.empty() ? nullptr : found.front().Get();
}

const BagPiece* LocalSettle::FindNearestStableSupport(const BagPiece& bag, const MovingIds& movingIds) const {
    const BagPiece* nearest = nullptr;
    float nearestDistance = SupportReach;
    for (const auto& other : pile.Resting()) {
        if (other->Layer() >= bag.Layer() || movingIds.contains(other->Id())) continue;
        const float distance = Distance(other->HomePosition(), bag.HomePosition());
        // At about equal distance the lower id wins, whatever the list order. While nothing has
        // been found yet, this also admits a bag right at the edge of the reach.
        const bool winsTie = Approximately(distance, nearestDistance) && (!nearest || other->Id() < nearest->Id());
        if (distance >= nearestDistance && !winsTie) continue;
        nearest = other.Get();
        nearestDistance = distance;
    }
    return nearest;
}

} // namespace ostravel
