#pragma once

namespace ostravel {

/// The canvases' share of the frame.
class Ui {
public:
    /// Lays out and rebuilds what has changed, now. The frame loop does so before drawing.
    static void UpdateCanvases();

    // For the frame loop.
    static void Reset();
    /// Delivers this frame's presses, drags, releases and clicks, before any component's frame.
    static void DispatchPointer();
};

} // namespace ostravel
