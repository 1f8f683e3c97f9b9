/*
 * Starts the pilot with a spy in four of its presentation slots, so tests can count what the pilot
 * reports instead of looking at effects. Start launches the game, and StartWith then moves chosen
 * bags to chosen places. The spy's counters only go up and its other fields keep the latest value,
 * so results add up when one test launches several games.
 */
#pragma once

#include "engine/core/Time.h"
#include "foundation/AdGamePause.h"
#include "hall/ConveyorLane.h"
#include "hall/HybridPlayfield.h"
#include "support/game/GameTest.h"

namespace ostravel {

/// Notes what the pilot tells its presentation.
struct PresentationSpy final : FeelHooks, GuidanceHooks, StatisticsHooks, ServiceHooks {
    void FeelPresentationGrab(PilotBag&) override { ++grabs; }
    void FeelPresentationTension(PilotBag&, Vec3, float amount, float) override { tension = amount; }
    void FeelPresentationTarget(ConveyorLane*, Vec3, bool valid) override { targetValid = valid; }
    void FeelPresentationReject(ConveyorLane&) override { ++rejections; }
    void DirectHaptic() override { ++pulses; }
    void ClarityTell(std::string_view message, PilotBag*) override { told = message; }
    void RecordSortedBaggage(PilotBag&) override { ++sorted; }
    void RecordCompletedHeap() override { ++completed; }
    Sequence DirectFinishService() override {
        ++serviceRuns;
        // Keeps the service under way for 100 seconds, so a test can see the call without its end
        // following soon after.
        co_await WaitSeconds(100);
    }

    int grabs = 0, rejections = 0, pulses = 0, sorted = 0, completed = 0, serviceRuns = 0;
    float tension = 0;
    bool targetValid = false;
    std::string told;
};

/// The shipped game with a spy in place of its presentation.
class PilotTest : public GameTest {
protected:
    // Ids of suitcases.
    static constexpr int Blue = 1, OtherBlue = 25, ThirdBlue = 26, Green = 2, Red = 3, Yellow = 4;
    // Places for Arrange, from the pile's centre.
    static constexpr Vec3 Middle{0, 0.45f, 0.6f}, Leftward{-2.2f, 0.45f, 0.6f}, Rightward{2.2f, 0.45f, 0.6f};
    static constexpr Vec3 Covering{0, 1.3f, 1.05f}; // lies on all but the front of a bag in the middle

    // The presentation is taken by value: these four hooks are always replaced by the spy, while
    // others, such as sound, stay as the caller set them.
    void Start(std::int32_t seed = 7, PilotPresentation presentation = {}) {
        presentation.feel = spy;
        presentation.guidance = spy;
        presentation.statistics = spy;
        presentation.service = spy;
        LaunchBare({.gameFeel = true, .fillSeedBase = seed},
                   [&](LuggagePhysicsPilot& pilot) { pilot.SetPresentation(presentation); });
    }
    void StartWith(const std::map<int, Vec3>& places) {
        Start();
        Arrange(places);
    }
    float Width() { return Stage().ScreenSize().x; }
    float HeightOf(const PilotBag& bag) { return bag.Position().y - Stage().PileCenter().y; }
    bool LiesInHeap(const PilotBag& bag) {
        // A kinematic body is moved by code and not by the physics, so such a bag does not count
        // as lying.
        return !bag.Removed && !bag.Body->IsKinematic() && bag.IsSlowerThan(0.2f, 0.3f) && HeightOf(bag) > 0 &&
               Stage().HybridField()->Contains(bag.Position(), 0);
    }

    std::shared_ptr<PresentationSpy> spy = std::make_shared<PresentationSpy>();
};

} // namespace ostravel
