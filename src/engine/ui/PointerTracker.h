#pragma once

#include "engine/core/Handle.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerListener.h"

namespace ostravel {

class SceneObject;

/// Follows one finger or the mouse over the canvases, and tells the listeners what it does.
class PointerTracker {
public:
    explicit PointerTracker(int pointerId) : event{pointerId} {}

    int PointerId() const { return event.pointerId; }
    void Update(const PointerState& state);
    /// The pointer is gone: it lets go, without a click, and leaves.
    void Leave();

private:
    using Hook = void (PointerListener::*)(const PointerEvent&);

    void MoveTo(Vec2 position);
    void Hover(Handle<SceneObject> object);
    void Press(Vec2 position);
    void Release(bool mayClick);
    void Send(Handle<SceneObject> object, Hook hook) const;

    PointerEvent event;
    Handle<SceneObject> hovered;
    Handle<SceneObject> pressed;
};

} // namespace ostravel
