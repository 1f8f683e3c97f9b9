#pragma once

#include "engine/core/Clock.h"

namespace ostravel {

/// The time of the current frame, in seconds since the engine started. Game time follows the scale; within a physics
/// step Now and Delta are those of the step.
class Time {
public:
    static constexpr float PhysicsStep = 0.02f;
    static constexpr float MaxDelta = 1.0f / 3; // the most that one frame adds to game time

    static float Now();
    static float Delta();
    static float UnscaledNow();
    static float UnscaledDelta();
    /// Read from the clock at this moment, not latched.
    static float RealNow();
    static int FrameCount();

    static float Scale();
    static void SetScale(float scale);

    // For the frame loop.
    static void Reset(const Clock* clock);
    static void BeginFrame();
    /// Enters the next physics step that falls in this frame; false when there is none left.
    static bool NextPhysicsStep();
    /// How far game time has run past the last physics step, as a fraction of a step.
    static float PhysicsStepFraction();
    /// Game time without the loss of a float's precision.
    static double PreciseNow();
};

} // namespace ostravel
