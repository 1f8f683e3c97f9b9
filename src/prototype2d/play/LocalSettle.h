#pragma once

#include "prototype2d/play/SpritePile.h"

namespace ostravel {

/// Lets the few bags that rested on a removed one sag a little. The same play of the same seed always moves the same
/// bags in the same way.
class LocalSettle {
public:
    static constexpr std::size_t MaximumLocalSettleMoves = 4;
    static constexpr float MaximumLocalSettleTranslation = 0.18f;

    explicit LocalSettle(const SpritePile& pile) : pile(pile) {}

    /// Ends when the bags have come to rest.
    Sequence SettleAfterRemoval(int removedId, Vec3 removedPosition);

    /// −1 before the first removal.
    int LastRemovedBagId() const { return lastRemovedBagId; }
    const std::vector<int>& LastLocalSettleMovedIds() const { return lastLocalSettleMovedIds; }

    static std::uint32_t DeterministicSettleBits(int seed, int removedId, int neighborId);
    static int DeterministicSettleRank(int seed, int removedId, int neighborId);
    /// As much of the step as keeps the bag on the platform.
    static Vec3 FindValidLocalSettleTarget(const BagPiece& bag, Vec3 requestedDelta);

private:
    /// The removed bag's id, and those of the bags that follow it down.
    using MovingIds = std::set<int>;

    struct Supports {
        int supportA = NoSupport;
        int supportB = NoSupport;
        Vec3 supportCenter;
    };

    BagPieces ChooseMovingBags(Vec3 removedPosition, MovingIds& movingIds) const;
    BagPieces FindDependents(const MovingIds& movingIds, Vec3 removedPosition, float reach) const;
    void StartSettling(BagPiece& bag, float drop, float duration, const MovingIds& movingIds);

    Supports ResolveRemainingSupports(const BagPiece& bag, const MovingIds& movingIds) const;
    const BagPiece* FindStableSupport(int id, const MovingIds& movingIds) const;
    const BagPiece* FindNearestStableSupport(const BagPiece& bag, const MovingIds& movingIds) const;

    const SpritePile& pile;
    int lastRemovedBagId = -1;
    std::vector<int> lastLocalSettleMovedIds;
};

} // namespace ostravel
