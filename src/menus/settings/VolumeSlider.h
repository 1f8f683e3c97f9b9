#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Rect.h"

namespace ostravel {

class Image;
class SceneObject;
class TerminalWindow;
class TextLabel;
class UiRect;

/// The slider of the effects or the music volume. Its index is that of its switch in SettingsSwitches.
class VolumeSlider {
public:
    static constexpr int Count = 2;

    VolumeSlider(SceneObject& page, int index);

    /// Where it takes presses, in fractions of the screen.
    static Rect Area(int index);

    /// Lets the canvas drag it, through the window.
    void RelayPointerTo(TerminalWindow& window, SceneObject& page) const;
    /// Stores the volume for that fraction of the screen's width.
    void SetFrom(float x) const;
    /// A slider whose switch is off is dimmed, but still works.
    void Paint(bool switchedOn) const;

private:
    int index;
    Handle<Image> fill;
    Handle<UiRect> knob;
    Handle<TextLabel> percentage;
};

} // namespace ostravel
