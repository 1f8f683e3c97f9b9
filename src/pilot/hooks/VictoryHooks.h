#pragma once

#include "engine/core/Math.h"

namespace ostravel {

class SceneObject;

/// The overlay that ends an emptied heap.
class VictoryHooks {
public:
    virtual ~VictoryHooks() = default;

    /// Once, on an object made for it.
    virtual void BuildVictory(SceneObject& /*host*/) {}
    virtual void ShowVictory(int /*cycle*/) { shown = true; }
    virtual void HideVictory() { shown = false; }
    virtual bool VictoryVisible() const { return shown; }
    /// Takes every press while it is visible.
    virtual bool VictoryPointerDown(Vec2 /*point*/) { return VictoryVisible(); }

private:
    bool shown = false; // without it a pilot with no overlay would win the same heap in every frame
};

} // namespace ostravel
