/*
 * Keeps unscaled time, game time and a count of physics steps in one shared state. BeginFrame
 * latches both times once a frame; NextPhysicsStep is then called until it returns false, which
 * also hands Now and Delta back from the step to the frame. Reset sets everything to its start,
 * the scale included.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cstdint>

namespace ostravel {
namespace {

/// Keeps rounding from putting off a step that falls exactly on a frame.
constexpr double StepTolerance = 1e-7;
constexpr double StepSeconds = 0.02;
static_assert(static_cast<float>(StepSeconds) == Time::PhysicsStep);

struct State {
    const Clock* clock = nullptr;
    double origin = 0;
    double unscaledNow = 0;
    double unscaledDelta = 0;
    double now = 0;
    double delta = 0;
    std::int64_t steps = 0;
    bool inStep = false;
    int frames = 0;
    float scale = 1;

    // Multiplied from a count, so rounding errors do not add up over the steps.
    double StepTime() const { return static_cast<double>(steps) * StepSeconds; }
    double Elapsed() const { return clock ? clock->Seconds() - origin : 0; }
} state;

} // namespace

float Time::Now() {
    return static_cast<float>(PreciseNow());
}

double Time::PreciseNow() {
    return state.inStep ? state.StepTime() : state.now;
}

float Time::Delta() {
    return state.inStep ? PhysicsStep : static_cast<float>(state.delta);
}

float Time::UnscaledNow() {
    return static_cast<float>(state.unscaledNow);
}

float Time::UnscaledDelta() {
    return static_cast<float>(state.unscaledDelta);
}

float Time::RealNow() {
    return static_cast<float>(state.Elapsed());
}

int Time::FrameCount() {
    return state.frames;
}

float Time::Scale() {
    return state.scale;
}

void Time::SetScale(float scale) {
    state.scale = std::max(scale, 0.0f);
}

void Time::Reset(const Clock* clock) {
    state = {.clock = clock, .origin = clock ? clock->Seconds() : 0};
}

void Time::BeginFrame() {
    const double elapsed = state.Elapsed();
    state.unscaledDelta = elapsed - state.unscaledNow;
    state.unscaledNow = elapsed;
    // After a stall of 2 s at scale 1, game time gains only 1/3 s, so 16 or 17 steps follow
    // instead of 100; unscaled time keeps the whole stall.
    state.delta = std::min<double>(state.unscaledDelta * state.scale, MaxDelta);
    state.now += state.delta;
    ++state.frames;
}

bool Time::NextPhysicsStep() {
    // With one step done and game time at 0.05, this call enters the step at 0.04 and the next
    // returns false.
    state.inStep = state.StepTime() + StepSeconds <= state.now + StepTolerance;
    if (state.inStep) ++state.steps;
    return state.inStep;
}

float Time::PhysicsStepFraction() {
    // The tolerance can put a step slightly ahead of game time, which would make the fraction
    // negative.
    return static_cast<float>(std::clamp((state.now - state.StepTime()) / StepSeconds, 0.0, 1.0));
}

} // namespace ostravel
