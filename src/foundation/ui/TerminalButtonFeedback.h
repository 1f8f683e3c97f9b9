#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerListener.h"

namespace ostravel {

/// Shrinks a face a little while it is pressed, also in a paused game.
class TerminalButtonFeedback final : public Component, public PointerListener {
public:
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { pressed = true; }
    void OnPointerUp(const PointerEvent&) override { pressed = false; }
    void OnPointerExit(const PointerEvent&) override { pressed = false; }

private:
    bool pressed = false;
};

} // namespace ostravel
