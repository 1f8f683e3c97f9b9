#pragma once

#include "engine/core/Handle.h"
#include "menus/controls/SwitchTravel.h"
#include "menus/controls/TapTargets.h"

namespace ostravel {

class Image;
class SceneObject;
class UiRect;

/// The row of one of the SettingsSwitches: its glyph, its caption and its switch.
class SettingsToggle {
public:
    SettingsToggle(SceneObject& page, TapTargets& hits, int index, TapTargets::Action flip);

    /// The middle of a row, as a fraction of the screen's height. Any unknown index gives the last.
    static float RowY(int index);

    /// Only the first call puts the thumb in place; after that it slides.
    void Refresh(bool on);
    void Tick(bool on);

private:
    void BuildSwitch(SceneObject& page, const std::string& caption, float y);
    void PaintToggle();

    Handle<Image> track;
    Handle<UiRect> knob;
    SwitchTravel togglePosition{0.2f};
    bool initialized = false;
};

} // namespace ostravel
