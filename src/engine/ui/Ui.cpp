#include "engine/ui/Ui.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerTracker.h"
#include "engine/ui/text/TextMesher.h"

namespace ostravel {
namespace {

PointerTracker mouse(PointerEvent::MouseId);
std::vector<PointerTracker> fingers;

void Dispatch(const Touch& touch) {
    auto finger = std::ranges::find(fingers, touch.id, &PointerTracker::PointerId);
    if (finger == fingers.end()) finger = fingers.emplace(finger, touch.id);
    if (!touch.cancelled) finger->Update(touch);
    if (touch.held && !touch.cancelled) return;
    finger->Leave();
    fingers.erase(finger);
}

} // namespace

void Ui::Reset() {
    mouse = PointerTracker(PointerEvent::MouseId);
    fingers.clear();
    TextMesher::Reset();
}

void Ui::DispatchPointer() {
    for (const Touch& touch : Input::Touches()) Dispatch(touch);
    // On a phone the mouse lies in the corner for ever, and must not hover there.
    const PointerState& state = Input::Mouse();
    if (state.position != Vec2() || state.held || state.releasedThisFrame) mouse.Update(state);
}

} // namespace ostravel
