#pragma once

#include "engine/core/Math.h"

namespace ostravel {

class SceneObject;

/// The settings window over the game, and the menu that it leads to.
class SettingsHooks {
public:
    virtual ~SettingsHooks() = default;

    virtual void DirectBuildSettings(SceneObject& /*canvas*/) {}
    /// Every frame, also in the menu and during a pause.
    virtual void SettingsTick() {}
    virtual bool SettingsOpen() const { return false; }
    virtual void CloseSettings() {}
    virtual bool InMainMenu() const { return false; }

    /// Asked first at every press that reaches the hand; the last press is no longer the window's. True when taken.
    virtual bool SettingsPointerDown(Vec2 /*point*/) { return false; }
    // True while the window is visible or owns the press, which the release and the cancel end.
    virtual bool SettingsPointerMove(Vec2 /*point*/) { return false; }
    virtual bool SettingsPointerUp(Vec2 /*point*/) { return false; }
    virtual void SettingsCancelPointer() {}
};

} // namespace ostravel
