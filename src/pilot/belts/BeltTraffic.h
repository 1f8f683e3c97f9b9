#pragma once

#include "pilot/PilotFamily.h"

#include <list>
#include <set>

namespace ostravel {

/// Who is riding which belt, where there is room for one more, and how a bag lies there. Places and lengths are in
/// lane fractions: 0 at the dock and 1 at the receiver, measured on the screen.
class BeltTraffic : PilotFamily {
public:
    static constexpr float RideScale = 0.76f; // of a bag's size in the heap

    struct HybridTraveller {
        Handle<PilotBag> Bag;
        float Fraction = 0;
        float HalfLength = 0;
    };

    using PilotFamily::PilotFamily;

    static Quat HybridTravelRotation(const PilotBag& bag) { return bag.LyingRotation(); }
    /// As it will be once it rides.
    float HybridTravellerHalfLength(const PilotBag& bag) const;
    /// Where the bag rests on the belt under a screen point, when so turned and `scaleRatio` times its present size.
    Vec3 HybridBeltPose(const PilotBag& bag, Vec2 screenPoint, Quat rotation, float scaleRatio) const;
    /// The free place on the bag's lane that is nearest to the desired one.
    std::optional<float> HybridEntrySlot(const PilotBag& bag, float desired) const;
    const HybridTraveller* HybridAhead(const HybridTraveller& rider) const;
    /// How far the rider may go without crowding the one ahead.
    float LimitFor(const HybridTraveller& rider) const;

    /// The rider stays where it is in memory until it is removed.
    HybridTraveller& AddRider(PilotBag& bag, float fraction);
    void RemoveRider(const HybridTraveller& rider);
    int TravellingCount() const { return static_cast<int>(hybridTravellers.size()); }

    // Travels of either kind, from their start to the end of the swallow.
    void BeginTravel(BagColorId color) { ++feelLaneTravellers[color]; }
    void EndTravel(BagColorId color);
    int TravellersOn(BagColorId color) const;
    bool FeelHasTravellers() const;

    /// False while the receiver is swallowing another bag.
    bool ClaimReceiver(BagColorId color) { return feelReceiverBusy.insert(color).second; }
    void FreeReceiver(BagColorId color) { feelReceiverBusy.erase(color); }

    /// No travel may be running.
    void Clear();

private:
    std::list<HybridTraveller> hybridTravellers; // in the order in which they got on
    std::map<BagColorId, int> feelLaneTravellers;
    std::set<BagColorId> feelReceiverBusy;
};

} // namespace ostravel
