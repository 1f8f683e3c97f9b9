#pragma once

namespace ostravel {

/// The canvases' share of the frame. Layout needs no step of its own: a rectangle or a text that is asked for its size
/// answers for the present moment, and meshes are built when they are drawn.
class Ui {
public:
    // For the frame loop.
    static void Reset();
    /// Delivers this frame's presses, drags, releases and clicks, before any component's frame.
    static void DispatchPointer();
};

} // namespace ostravel
