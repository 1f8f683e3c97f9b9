#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <string_view>

namespace ostravel {

class Button;
class Graphic;
class GroupOpacity;
class SceneObject;
class StartupButtonPress;
class TextLabel;
class UiRect;

/// The main menu's big mint button, which breathes over a pool of its own light.
class PlayButton {
public:
    PlayButton(SceneObject& menu, std::function<void()> play);

    void SetCaption(std::string_view key) const;
    void SetInteractable(bool interactable) const;
    /// `time` is in seconds since the menu was shown, `delta` since the last call.
    void Animate(float time, float delta);

private:
    void BuildFace(std::function<void()> play);

    Handle<UiRect> playRoot, poolRoot; // the glow's rectangle breathes with it
    Handle<GroupOpacity> playFade;
    Handle<Graphic> pool, core;
    Handle<Button> button;
    Handle<StartupButtonPress> press;
    Handle<TextLabel> caption;
    float buttonScale = 1;
};

} // namespace ostravel
