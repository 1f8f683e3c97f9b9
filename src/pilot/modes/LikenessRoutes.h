#pragma once

#include "pilot/modes/LikenessCart.h"

namespace ostravel {

class Rewind;

/// The two ends of a likeness hold: away along the belt, or back the way the bag came. The heap is busy until either
/// has ended.
class LikenessRoutes : PilotFamily {
public:
    static constexpr float CarrySpeed = 15; // of a bag on its way out, in units a second

    LikenessRoutes(const PilotContext& context, PileSettle& settle, Availability& availability, Rewind& rewind)
        : PilotFamily(context), settle(settle), availability(availability), rewind(rewind),
          cart(context, settle, availability) {}

    /// A tapped bag still lies in the heap, and lifts itself out first.
    Sequence LikenessAccept(Handle<PilotBag> bag, bool tap);
    /// `reason` is the text key of the hint that follows, and must outlast the sequence.
    Sequence LikenessReturn(Handle<PilotBag> bag, std::string_view reason = "game.hint.bag_returned");

private:
    Sequence LiftAndSend(Handle<PilotBag> bag);
    Sequence Send(Handle<PilotBag> bag);
    void ThawHeap();
    void EndAccept();
    Sequence LikenessBeltTravel(Handle<PilotBag> bag);

    PileSettle& settle;
    Availability& availability;
    Rewind& rewind;
    LikenessCart cart;
};

} // namespace ostravel
