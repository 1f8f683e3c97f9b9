#pragma once

#include "hall/ConveyorLane.h"
#include "support/game/FeelRig.h"
#include "support/game/GameTest.h"

namespace ostravel {

/// A test of game feel or guidance over a heap that has come to rest.
class FeelTest : public GameTest {
protected:
    void Start(const PlayMode& mode = FeelRig::Shipped) {
        feel.LaunchIn(*this, mode);
        RunUntilQuiet();
    }

    /// The first bag of that colour and kind.
    PilotBag& BagOf(BagColorId color, bool soft = false) {
        for (PilotBag& bag : GetHeap().Remaining())
            if (bag.Color == color && bag.IsSoftBag() == soft) return bag;
        throw InvalidOperation("The heap has no such bag");
    }

    /// Holds the bag still, on its back, at an offset from the pile's centre.
    void Pin(PilotBag& bag, Vec3 offset) {
        bag.TakeFromPhysics();
        bag.SetFeelPose(Stage().PileCenter() + offset, bag.LyingRotation());
        bag.EnableBagContacts(true);
    }

    FeelPresentation& Hooks() { return feel->Feel(); }

    static constexpr Vec3 InTheOpen{0, 9, 0};
    FeelRig feel;
};

} // namespace ostravel
