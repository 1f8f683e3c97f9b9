#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerListener.h"

#include <optional>

namespace ostravel {

/// Passes one press at a time from the canvas on to a window that does its own hit testing. A second finger is ignored
/// until the first has lifted.
class SinglePointerRelay : public Component, public PointerListener {
public:
    void OnPointerDown(const PointerEvent& event) final;
    void OnPointerDrag(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent& event) final;
    void OnAppFocus(bool focused) final;
    void OnDisable() final;

private:
    virtual bool TakesPress() const = 0;
    virtual void Press(Vec2 point, Vec2 size) = 0;
    virtual void Move(Vec2 point, Vec2 size) = 0;
    virtual void Release(Vec2 point, Vec2 size) = 0;
    virtual void Cancel() = 0;

    void Abandon();

    std::optional<int> pointer;
};

} // namespace ostravel
