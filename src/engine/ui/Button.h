#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerListener.h"

#include <functional>

namespace ostravel {

/// What a button multiplies its graphic by in each state; at rest it leaves it alone.
struct ButtonTints {
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeSeconds = 0.1f; // unscaled
};

/// Runs an action on a click. Add it after its object's graphic, which it makes take hits.
class Button final : public Component, public PointerListener {
public:
    static constexpr ButtonTints NoTints{Color::White, Color::White, Color::White, 0};

    explicit Button(std::function<void()> action = {}, ButtonTints tints = {});

    /// A button that is not interactable still stops the pointer.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent&) override { hovered = true; }
    void OnPointerExit(const PointerEvent&) override { hovered = false; }
    void OnPointerDown(const PointerEvent&) override { held = true; }
    void OnPointerUp(const PointerEvent&) override { held = false; }
    void OnPointerClick(const PointerEvent&) override;

private:
    Color StateTint() const;
    void ShowTint(Color tint);

    std::function<void()> action;
    ButtonTints tints;
    bool interactable = true;
    bool hovered = false;
    bool held = false;

    Color shown = Color::White;
    Color fadeFrom = Color::White;
    Color fadeTo = Color::White;
    float fadeElapsed = 0;
};

} // namespace ostravel
