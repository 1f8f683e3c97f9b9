/*
 * Poll turns one pointer reading into press, hold and release steps, in that order. A press either
 * starts a repair at the toolbox or puts a bag into state.heldBag; holding moves that bag; release
 * passes it to PlayerMoves as a tap or a drop. The held bag and the drag flag live in the shared
 * PlayState, while the rest of the gesture is kept here.
 */
#include "prototype2d/play/BagPointer.h"

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "hall/RidazorEnvironmentBuilder.h"

namespace ostravel {
namespace {

constexpr Vec3 CarryLift{0, 0.12f, 0}; // lets the bag show above the finger

/// Pixels; a shorter move is still a tap.
float DragThreshold() {
    // A screen 1080 wide gives 23.76; below about 818 the floor of 18 takes over.
    return std::max(18.0f, 0.022f * Screen::Width());
}

Vec3 ScreenToWorld(const Camera& camera, Vec2 screen) {
    return Flattened(camera.ScreenToWorld(screen, std::abs(camera.Object().Position().z)));
}

} // namespace

void BagPointer::Poll(const Camera& camera) {
    const PointerState& pointer = Input::Pointer();
    // A touch that the system takes away ends without a release.
    if (state.heldBag && !pointer.held && !pointer.releasedThisFrame) return moves.Drop(LetGo(), nullptr);

    const Vec3 world = ScreenToWorld(camera, pointer.position);
    if (pointer.pressedThisFrame) {
        hints.RegisterPlayerActivity();
        // Uses the position of the press, not the current one, so a finger that has already moved
        // on still takes the bag it landed on.
        HandlePointerPressed(pointer.pressPosition, ScreenToWorld(camera, pointer.pressPosition));
    }
    if (pointer.held && state.heldBag) HandlePointerHeld(pointer.position, world);
    if (pointer.releasedThisFrame) {
        hints.RegisterPlayerActivity();
        HandlePointerReleased(world);
    }
}

BagPiece* BagPointer::PickBagAt(Vec3 world) {
    if (RidazorEnvironmentBuilder::ContainsDeepPlatformFrontWall(world)) return nullptr;
    // Pairs compare eligibility first: an eligible bag of priority 1 beats a blocked one of
    // priority 9. On a full tie the bag met first stays.
    const auto claim = [](const BagPiece& bag) { return std::pair(bag.IsEligible(), bag.SelectionPriority()); };
    BagPiece* top = nullptr;
    for (const Trigger2D* trigger : Trigger2D::AllAt(world)) {
        BagPiece* bag = trigger->Object().Get<BagPiece>();
        if (bag && bag->IsInteractive() && (!top || claim(*bag) > claim(*top))) top = bag;
    }
    return top;
}

void BagPointer::HandlePointerPressed(Vec2 screen, Vec3 world) {
    pointerPressScreen = screen;
    pointerPreviousWorld = world;
    state.isDragging = false;
    pointerClaimedByToolbox = lanes.YellowLane() && lanes.YellowLane()->ContainsToolboxPoint(world);
    if (pointerClaimedByToolbox) return moves.StartRepair();

    BagPiece* bag = PickBagAt(world);
    if (!bag) return;
    if (!bag->IsEligible()) return bag->FlashBlocked();
    state.heldBag = bag;
    pointerGrabOffset = bag->Object().Position() - world;
    bag->SetSelected(true);
}

void BagPointer::HandlePointerHeld(Vec2 screen, Vec3 world) {
    // Once set, the flag lasts until the bag is let go, so a drag that returns to its start does
    // not become a tap.
    if (Distance(pointerPressScreen, screen) >= DragThreshold()) state.isDragging = true;
    if (state.isDragging)
        state.heldBag->SetDraggedPosition(world + pointerGrabOffset + CarryLift, pointerPreviousWorld);
    pointerPreviousWorld = world;
}

void BagPointer::HandlePointerReleased(Vec3 world) {
    if (std::exchange(pointerClaimedByToolbox, false) || !state.heldBag) return;
    if (state.isDragging)
        moves.Drop(LetGo(), lanes.FindLaneAt(world));
    else
        moves.HandleTap(LetGo());
}

// Needs a held bag. Both fields are cleared before PlayerMoves is called, so a caller must read
// isDragging first.
BagPiece& BagPointer::LetGo() {
    state.isDragging = false;
    return *std::exchange(state.heldBag, nullptr);
}

} // namespace ostravel
