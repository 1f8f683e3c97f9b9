/*
 * Turns the states of one pointer into listener events. Update handles a press first, then
 * movement, then release, so a press and release within one frame still arrive in order. The
 * pressed object is remembered apart from the hovered one: it gets the drags and the up wherever
 * the pointer goes, and the click only if it is also hovered.
 */
#include "engine/ui/PointerTracker.h"

#include "engine/core/Guarded.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace ostravel {
namespace {

PointerListener* AsListener(Component& component) {
    return component.IsLive() ? dynamic_cast<PointerListener*>(&component) : nullptr;
}

SceneObject* NearestListening(SceneObject* object) {
    const auto listens = [](const auto& component) { return AsListener(*component) != nullptr; };
    while (object && std::ranges::none_of(object->Components(), listens)) object = object->Parent();
    return object;
}

SceneObject* ListeningAt(Vec2 point) {
    const Graphic* hit = Canvas::HitTest(point);
    return hit ? NearestListening(&hit->Object()) : nullptr;
}

} // namespace

void PointerTracker::Update(const PointerState& state) {
    if (state.pressedThisFrame) Press(state.pressPosition);
    MoveTo(state.position);
    if (!state.held) Release(state.releasedThisFrame);
}

void PointerTracker::Leave() {
    // Comes before the hover ends, so that the up event precedes the exit.
    Release(false);
    Hover(nullptr);
}

void PointerTracker::MoveTo(Vec2 position) {
    // The position is stored before anything is sent, so an exit event already carries the new
    // one.
    const bool moved = std::exchange(event.position, position) != position;
    Hover(ListeningAt(position));
    if (moved) Send(pressed, &PointerListener::OnPointerDrag);
}

void PointerTracker::Hover(Handle<SceneObject> object) {
    if (object == hovered) return;
    Send(std::exchange(hovered, object), &PointerListener::OnPointerExit);
    Send(hovered, &PointerListener::OnPointerEnter);
}

void PointerTracker::Press(Vec2 position) {
    // An earlier press ends first, or MoveTo could send it a drag.
    Release(false);
    MoveTo(position);
    pressed = hovered;
    Send(pressed, &PointerListener::OnPointerDown);
}

void PointerTracker::Release(bool mayClick) {
    // Emptied first, so calling this again in frames without a press sends nothing.
    const Handle<SceneObject> object = std::exchange(pressed, nullptr);
    Send(object, &PointerListener::OnPointerUp);
    if (mayClick && object == hovered) Send(object, &PointerListener::OnPointerClick);
}

void PointerTracker::Send(Handle<SceneObject> object, Hook hook) const {
    // By index, since a listener may add components to its object.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i)
        if (PointerListener* listener = AsListener(*object->Components()[i]))
            Guarded([&] { (listener->*hook)(event); });
}

} // namespace ostravel
