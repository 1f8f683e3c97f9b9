/*
 * Keeps a short trail of where the carried bag was, and turns it into a launch velocity on
 * release. Whether it is a throw is judged in screen widths, its direction and strength on the
 * plane at carry height. Only the two ends of the trail count, so a movement there and back
 * cancels out.
 */
#include "pilot/flight/ThrowGesture.h"

#include "foundation/AdGamePause.h"
#include "hall/HybridPlayfield.h"
#include "pilot/flight/Level.h"

namespace ostravel {
namespace {

// Seconds.
constexpr float Window = 0.13f;
constexpr float SameFrame = 0.001f;
constexpr float Freshness = 0.075f; // a finger that has rested for longer throws nothing
constexpr float ShortestGesture = 0.045f;

// Screen widths, and those a second.
constexpr float NoticedMove = 0.001f;
constexpr float LeastLength = 0.025f;
constexpr float LeastPace = 0.3f;

// World units a second.
constexpr float SlowestThrow = 0.8f;
constexpr float FastestFlick = 7;
constexpr float FastestThrow = 8;
constexpr float LeastLift = 0.35f;
constexpr float MostLift = 0.9f;

} // namespace

ThrowGesture::ThrowGesture(const PilotContext& context) : PilotFamily(context) {
    throwSamples.reserve(16);
}

void ThrowGesture::ThrowSampleHeld() {
    if (!hold.holdExtracted || !hold.HeldBag || hold.directAutoLift || hold.feelQueued) return;
    const float now = AdGamePause::UnscaledTime();
    const Vec2 screen = stage.ToScreen(hold.HeldBag->Position());
    const float height = stage.HybridField() ? stage.HybridField()->CarryHeight() : heap.carryHeight;
    const ThrowSample sample{now, screen, stage.DirectAtHeight(screen, height)};

    if (!throwSamples.empty()) {
        ThrowSample& last = throwSamples.back();
        if (Distance(last.Screen, screen) > NoticedMove * stage.ScreenSize().x) throwLastMotion = now;
        // The newer sample replaces the older, so one frame cannot pad the count of three that a
        // throw needs.
        if (now - last.Time < SameFrame) {
            last = sample;
            return;
        }
    }
    throwSamples.push_back(sample);
    // With samples at 0, 0.05, 0.10 and 0.15 seconds, the first is dropped. Two are kept however
    // old they are.
    while (throwSamples.size() > 2 && now - throwSamples.front().Time > Window)
        throwSamples.erase(throwSamples.begin());
}

std::optional<Vec3> ThrowGesture::ThrowReleaseVelocity() const {
    if (!hold.holdExtracted || hold.directAutoLift || !stage.HybridField() || throwSamples.size() < 3)
        return std::nullopt;
    if (AdGamePause::UnscaledTime() - throwLastMotion > Freshness) return std::nullopt;

    const ThrowSample& first = throwSamples.front();
    const ThrowSample& last = throwSamples.back();
    const float seconds = last.Time - first.Time;
    const float length = Distance(first.Screen, last.Screen) / stage.ScreenSize().x;
    // On a screen 1000 wide, a gesture of 0.1 seconds must cover 30: the least length asks for 25,
    // the least pace for 30.
    if (seconds < ShortestGesture || length < LeastLength || length / seconds < LeastPace) return std::nullopt;

    const Vec3 flick = ClampLength(Level(last.Plane - first.Plane) / seconds, FastestFlick);
    if (Length(flick) < SlowestThrow) return std::nullopt;
    // A flick of 3.5 is lifted by 0.625 and leaves at about 4.1. One of 7 would leave at about 8.1
    // and is held to 8.
    const float lift = Lerp(LeastLift, MostLift, Length(flick) / FastestFlick);
    return ClampLength((flick + Up * lift) * ThrowGestureBoost, FastestThrow);
}

void ThrowGesture::ThrowResetSamples() {
    throwSamples.clear();
    // Lies so far back that a release counts as rested until a new movement is seen.
    throwLastMotion = Never;
}

} // namespace ostravel
