#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerListener.h"

namespace ostravel {

/// Tells the menu whether its button is being held.
class StartupButtonPress final : public Component, public PointerListener {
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
