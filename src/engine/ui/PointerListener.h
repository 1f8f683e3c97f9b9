#pragma once

#include "engine/core/Math.h"

namespace ostravel {

struct PointerEvent {
    static constexpr int MouseId = -1;

    int pointerId = MouseId; // or a finger's
    Vec2 position;           // screen pixels
};

/// A second base for a component that wants the pointer. The topmost graphic that takes hits stops the pointer; the
/// events go to the live listeners of its object, or of the nearest object above that has any.
class PointerListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    /// Also when a finger lifts.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Every move of a press that began here, from the first pixel and wherever it goes.
    virtual void OnPointerDrag(const PointerEvent&) {}
    /// The end of a press that began here, wherever it is, and also when the system takes the finger away.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the press was released over this object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

} // namespace ostravel
