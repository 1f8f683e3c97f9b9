#pragma once

#include "engine/core/Math.h"

#include <span>

namespace ostravel {

/// A finger or the mouse's left button. A press and its release are latched, so both may show in one frame.
struct PointerState {
    Vec2 position; // screen pixels from the bottom left
    Vec2 pressPosition;
    bool pressedThisFrame = false;
    bool held = false;
    bool releasedThisFrame = false;
};

struct Touch : PointerState {
    int id = 0;
    bool cancelled = false; // taken away by the system; not a release
};

/// The player's input as it stood when the frame began.
class Input {
public:
    static const PointerState& Mouse();
    /// In the order in which they landed; one that has ended shows for that frame only.
    static std::span<const Touch> Touches();
    /// The finger that landed while no other was down, or none.
    static const Touch* PrimaryTouch();
    /// The primary touch while there is one, else the mouse.
    static const PointerState& Pointer();
    static bool BackPressed();

    // For the window and the tests. What is reported shows in the next frame.
    enum class Phase { Down, Move, Up, Cancel };
    static void ReportMouse(Phase phase, Vec2 position);
    static void ReportTouch(int id, Phase phase, Vec2 position);
    static void ReportBack();

    // For the frame loop.
    static void Reset();
    static void BeginFrame();
};

} // namespace ostravel
