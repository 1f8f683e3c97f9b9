#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerListener.h"

namespace ostravel {

/// Knows whether its object is being held: from a press on it until the pointer lets go or leaves.
class PressWatcher : public Component, public PointerListener {
public:
    bool Pressed() const { return pressed; }

    void OnDisable() override { pressed = false; }
    void OnPointerDown(const PointerEvent&) override { pressed = true; }
    void OnPointerUp(const PointerEvent&) override { pressed = false; }
    void OnPointerExit(const PointerEvent&) override { pressed = false; }

private:
    bool pressed = false;
};

} // namespace ostravel
