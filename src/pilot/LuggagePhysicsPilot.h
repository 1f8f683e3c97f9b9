/*
 * Wires the 3D game together out of plain members. The shared state comes first (mode, heap, hold,
 * presentation), then one context that bundles references to it, then the families, built from
 * that context and from members declared above them. C++ constructs members in the order of
 * declaration and destroys them in reverse, so the order below is part of the design: a member
 * moved above something it needs would be handed an object that does not exist yet. The getters
 * read straight from the member that holds the value, so they show the state of the moment.
 */
#pragma once

#include "pilot/hand/FrozenHold.h"
#include "pilot/heap/HeapCycle.h"

namespace ostravel {

/// The 3D game. It owns the families that do the work, builds the scene and runs each frame in order.
class LuggagePhysicsPilot final : public Component {
public:
    // The mode is taken by value, so changing the caller's copy afterwards has no effect on this
    // pilot.
    explicit LuggagePhysicsPilot(PlayMode playMode);

    // Before it starts. Both are dropped when it is destroyed, while its families still exist.
    void SetPresentation(PilotPresentation value) { presentation = std::move(value); }
    // PointerRouter keeps a reference to this unique_ptr and not to the object in it, so a
    // replacement reaches it although it was constructed earlier. The pointer must not be null
    // when play begins, because the router and Development() dereference it without a test.
    void SetDevelopmentPlay(std::unique_ptr<DevelopmentPlay> value) { development = std::move(value); }

    void ResetPile() { cycle.ResetPile(); }
    void CancelPointer() { pointer.CancelPointer(); }

    const PlayMode& Mode() const { return mode; }
    bool GameFeel() const { return mode.GameFeel(); }
    bool Likeness() const { return mode.Likeness(); }
    bool Dense48() const { return mode.Dense48(); }
    // Asks for the combined rule and not for the flag of the same name: with gameFeel false and
    // directTouch left at its default of true, the answer is false.
    bool DirectTouch() const { return mode.DirectTouch(); }
    // Builds on DirectTouch(), so it is false in each development mode even though the chaoticFill
    // flag defaults to true.
    bool ChaoticFill() const { return mode.ChaoticFill(); }
    const std::string& GameFeelLayoutName() const { return mode.GameFeelLayoutName; }
    /// Before the first frame; none while the scene is being built.
    Camera* PilotCamera() const { return stage.HasCamera() ? &stage.PilotCamera() : nullptr; }
    /// None outside the shipped game.
    HybridPlayfield* HybridField() const { return stage.HybridField(); }

    // A reference to the live list and not a copy: it shows later changes and must not be kept
    // longer than the pilot.
    const std::vector<Handle<PilotBag>>& Bags() const { return heap.bags; }
    int RemainingCount() const { return heap.RemainingCount; }
    bool IsBusy() const { return heap.IsBusy; }
    bool IsReady() const { return heap.IsReady; }
    // Null while no bag is held.
    PilotBag* HeldBag() const { return hold.HeldBag.Get(); }
    bool IsSupportReleased() const { return hold.feelSupportReleased; }
    std::optional<BagColorId> CurrentDropColor() const { return hold.CurrentDropColor; }
    const HeapTally& Tally() const { return heap.tally; }
    const PilotStage& Stage() const { return stage; }

    // The fill of the latest heap.
    bool IsFilling() const { return heap.IsFilling; }
    int FillCycle() const { return fill.FillCycle(); }
    int FillReleasedCount() const { return fill.FillReleasedCount(); }
    // Counted by the sounds of the fill, unlike its neighbours here, which come from the fill
    // itself.
    int FillImpactCount() const { return fillSounds.FillImpactCount(); }
    float LastFillSeconds() const { return fill.LastFillSeconds(); }
    std::int32_t LastFillSeed() const { return fill.LastFillSeed(); }

    // The latest settle that ran to its end.
    int LastSettledBodyCount() const { return settle.LastSettledBodyCount(); }
    float LastMaxSettleDistance() const { return settle.LastMaxSettleDistance(); }
    bool LastSettleStable() const { return settle.LastSettleStable(); }
    int EscapedBodyCount() const { return settle.EscapedBodyCount(); }

    // The delivery, release and recovery counters live in the heap's tally, which the families
    // reach through the context, while throws, returns and victories are asked of the family that
    // runs them.
    int BlockedPickCount() const { return heap.tally.blockedPicks; }
    int ReleaseEventCount() const { return heap.tally.ReleaseEventCount; }
    int AcceptedDeliveryCount() const { return heap.tally.AcceptedDeliveryCount; }
    BagColorId LastDeliveryColor() const { return heap.tally.LastDeliveryColor; }
    float LastDeliveryEntryFraction() const { return heap.tally.LastDeliveryEntryFraction; }
    float LastEarlyNeighborMotion() const { return heap.tally.LastEarlyNeighborMotion; }
    int ReturningCount() const { return air.ReturningCount(); }
    int ActiveThrowCount() const { return air.ActiveThrowCount(); }
    int VictoryCount() const { return finish.VictoryCount(); }
    int OutsideRecoveryCount() const { return heap.tally.OutsideRecoveryCount; }
    bool VictoryVisible() const { return finish.VictoryVisible(); }

    // For putting together the families that live above it, each of which takes only what it needs.
    const PilotContext& Context() const { return context; }
    // These hand out mutable references to members, so whoever is built from them must be gone
    // before the pilot is.
    BagMaterials& Materials() { return materials; }
    AirTraffic& Air() { return air; }
    BeltTraffic& Belts() { return belts; }
    FillSounds& FillAudio() { return fillSounds; }
    FinishSounds& FinishAudio() { return finishSounds; }
    PileSettle& Settle() { return settle; }
    PileFill& Fill() { return fill; }
    GripRules& Grip() { return grip; }
    Availability& Available() { return availability; }
    BagPicker& Picker() { return picker; }
    DropTargets& Targets() { return targets; }
    HoldHistory& History() { return history; }
    FrozenHold& Frozen() { return frozen; }
    SafeDetour& Detour() { return detour; }
    SafeMover& Mover() { return mover; }
    ThrowFlights& Throws() { return flights; }
    Rewind& Rewinder() { return rewind; }
    Delivery& Deliveries() { return delivery; }
    FinishLayer& Finish() { return finish; }
    PointerRouter& Pointer() { return pointer; }
    HeapCycle& Cycle() { return cycle; }
    // Refers to the object installed at the moment of the call; a reference kept across
    // SetDevelopmentPlay would dangle, since the old object is destroyed there.
    DevelopmentPlay& Development() { return *development; }

    void OnStart() override;
    // Done in the physics callback and not in OnFrame, so that the limit follows the simulation's
    // steps and not the frame rate.
    void OnPhysicsStep() override { fill.LimitSpeeds(); }
    void OnFrame() override;
    void OnAppFocus(bool focused) override;
    void OnAppPause(bool paused) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Sequence InitializePilot();
    bool TryBuildScene();
    void StepPaused();
    void StepGameFeel();
    void StepDevelopment();
    void Interrupt();

    // Has to stay ahead of the stage, lighting, materials, runner, hud and context, which are all
    // constructed from it.
    PlayMode mode;
    Heap heap;
    Hold hold;
    // The hud and the context refer to this object itself, so SetPresentation fills it in place
    // and they see the new contents without being told.
    PilotPresentation presentation;
    // Starts with a default object, so the pointer is valid even if SetDevelopmentPlay is never
    // called.
    std::unique_ptr<DevelopmentPlay> development = std::make_unique<DevelopmentPlay>();
    PilotStage stage{mode};
    StageLighting lighting{mode};
    BagMaterials materials{mode};
    // Receives the pilot while it is still under construction, which works because the runner's
    // constructor only stores the reference.
    PlayRunner runner{*this, mode};
    PilotHud hud{mode, heap, presentation};
    // Each family copies this struct, but its fields are references, so the copies all lead to the
    // same heap, hold and stage.
    const PilotContext context{mode, heap, hold, stage, runner, hud, presentation};

    // Each needs only those above it.
    AirTraffic air{context};
    BeltTraffic belts{context};
    // Not a family: it takes no context and stays empty until Build is given a heap with lanes.
    BeltPatches patches;
    FinishSounds finishSounds{presentation};
    FillSounds fillSounds{context};
    BagSpawner spawner{context, materials, fillSounds};
    PileSettle settle{context, air};
    PileFill fill{context, air, settle, fillSounds};
    GripRules grip{context, air, belts, fill};
    Availability availability{context, air, grip, development};
    AfterDrop afterDrop{context, air, settle, availability};
    BeltTravel travel{context, belts};
    Slingshot slingshot{context, air, patches, finishSounds, availability, afterDrop};
    ThrowGesture gesture{context};
    ThrowFlights flights{context, air, belts, travel, gesture, slingshot, availability};
    BagPicker picker{context, air};
    DropTargets targets{context};
    HoldHistory history{context};
    FrozenHold frozen{context, history};
    SafeDetour detour{context};
    SafeMover mover{context, detour};
    DirectHold holder{context, grip, targets, gesture};
    DirectRelease release{context, air, targets, gesture, flights, slingshot, afterDrop};
    Rewind rewind{context, history, release, availability};
    Delivery delivery{
        context,
        {air, belts, travel, settle, availability, afterDrop, targets, history, mover, release, rewind, development}};
    DirectHand hand{context, {air, fill, grip, availability, picker, targets, gesture, holder, release, delivery}};
    FinishLayer finish{context, air, belts, patches, finishSounds, flights, slingshot, afterDrop};
    // Needs the hand and the rewind: the hand gets the pointer in the shipped game, and the rewind
    // brings a bag back when a development drag is cancelled.
    PointerRouter pointer{context, hand, rewind, development};
    // Declared last because it draws on families from the whole list, and therefore destroyed
    // first, while they still exist.
    HeapCycle cycle{context,
                    {lighting, air, belts, spawner, fill, settle, availability, history, detour, flights, hand, finish,
                     pointer, development}};
};

} // namespace ostravel
