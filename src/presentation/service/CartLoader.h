#pragma once

#include "pilot/PilotFamily.h"

#include <map>
#include <set>

namespace ostravel {

class AirTraffic;
class BagLoosener;
class ServiceCartPresentation;
class TactileAudio;

/// Empties the heap into the service cart: the highest free bag first, and up to three in the air at once.
class CartLoader : PilotFamily {
public:
    CartLoader(const PilotContext& context, const AirTraffic& air, BagLoosener& loosener, TactileAudio& sounds)
        : PilotFamily(context), air(air), loosener(loosener), sounds(sounds) {}

    /// Ends when the last bag has landed. It never gives up on a bag that is stuck.
    Sequence Load(Handle<ServiceCartPresentation> cart);
    /// No bag is pending, assisted or on the cart. Its sequences must have ended.
    void Reset();

    /// Taken out of the heap, and not yet landed.
    int ServiceFlyingCount() const { return static_cast<int>(servicePending.size()); }
    /// In the order of landing.
    const std::vector<Handle<PilotBag>>& Cargo() const { return cargo; }
    std::vector<MaterialRef>& TemporaryMaterials() { return temporaryMaterials; }

private:
    bool IsWaiting(PilotBag& bag) const;
    bool IsReadyToLift(PilotBag& bag) const;
    PilotBag* ChooseBagToLift() const;
    PilotBag* ChooseBagToLoosen() const;

    Sequence Take(Handle<PilotBag> selected, Handle<ServiceCartPresentation> cart);
    ExtractionPlan Seize(PilotBag& bag);
    Sequence PutBack(Handle<PilotBag> selected);
    Sequence BreakDeadlock();

    Sequence ServiceLoadArc(Handle<PilotBag> bag, Handle<ServiceCartPresentation> cart, int slot);
    void DrawAsCargo(PilotBag& bag, int slot);
    void Stow(PilotBag& bag, ServiceCartPresentation& cart);

    const AirTraffic& air;
    BagLoosener& loosener;
    TactileAudio& sounds;
    std::set<Handle<PilotBag>> servicePending;
    std::vector<Handle<PilotBag>> cargo;
    std::vector<MaterialRef> temporaryMaterials;
    int bookedSlots = 0;
    // In game time.
    std::map<Handle<PilotBag>, float> retryAfter;
    std::optional<float> blockedSince; // no bag could be chosen, and none was in the air
};

} // namespace ostravel
