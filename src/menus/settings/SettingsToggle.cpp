/*
 * Builds one row of the settings page and slides its switch between off and on. The constructor
 * looks the row up in a fixed table, lays out caption, glyph and separator, then builds the switch
 * and registers the whole row for taps. The toggle doesn't keep the setting itself: the caller
 * passes the current value to Refresh and Tick, and both end in PaintToggle, which draws wherever
 * the travel has got to.
 */
#include "menus/settings/SettingsToggle.h"

#include "engine/ui/OutlineEffect.h"
#include "engine/ui/ShadowEffect.h"
#include "foundation/ui/PresentationUI.h"
#include "foundation/ui/TerminalFaceGradient.h"
#include "foundation/ui/TerminalGlyph.h"
#include "menus/SettingsSwitches.h"
#include "menus/controls/SwitchLook.h"
#include "menus/controls/WindowParts.h"

namespace ostravel {
namespace {

struct Row {
    std::string_view key;
    const char* glyph;
    float y;
    float captionRight; // rows with a slider leave room for its percentage
};

constexpr std::array<Row, SettingsSwitches::Count> Rows{{
    {"menu.effects", "sound", 0.756f, 0.58f},
    {"menu.music", "music", 0.625f, 0.58f},
    {"menu.haptics", "vibration", 0.494f, 0.71f},
    {"menu.depth_shadows", "layers", 0.43f, 0.71f},
}};

constexpr SwitchLook Look{.trackOff = {0.13f, 0.23f, 0.3f, 1},
                          .trackOn = {0.26f, 0.52f, 0.45f, 1},
                          .thumbMin = {0.06f, 0.13f},
                          .thumbMax = {0.45f, 0.87f},
                          .thumbTravel = 0.49f};

} // namespace

// Throws std::out_of_range for an index without a row, unlike RowY, which falls back to the last.
SettingsToggle::SettingsToggle(SceneObject& page, TapTargets& hits, int index, TapTargets::Action flip) {
    const auto& [key, glyph, y, captionRight] = Rows.at(index);
    PresentationUI::LocalizedLabel(page, key, {0.205f, y - 0.025f}, {captionRight, y + 0.025f}, 39)
        .SetAlignment(TextAlign::Left);
    TerminalGlyph::Add(page, glyph, {0.13f, y - 0.013f}, {0.176f, y + 0.013f});
    PresentationUI::Panel(page, "Row separator", {0.13f, y - 0.033f}, {0.87f, y - 0.0323f},
                          {0.45f, 0.66f, 0.74f, 0.13f}, false);
    BuildSwitch(page, WindowParts::NameOf(key), y);
    // BuildSwitch must have run, as the tap target is the track it makes. The area spans the full
    // row, so a tap on the caption flips the switch too.
    hits.Add(*track, {0.12f, y - 0.03f, 0.76f, 0.06f}, std::move(flip));
}

void SettingsToggle::BuildSwitch(SceneObject& page, const std::string& caption, float y) {
    track = WindowParts::Capsule(page, "Toggle " + caption, {0.745f, y - 0.019f}, {0.867f, y + 0.019f}, Color::White);
    track->Object().Add<OutlineEffect>(Color{0.63f, 0.87f, 0.84f, 0.23f}, Vec2(1, -1));
    track->Object().Add<TerminalFaceGradient>();

    // A child of the track, so the limits in Look are fractions of the track and not of the
    // screen.
    Image& thumb = WindowParts::Disc(*track, "Thumb", Look.thumbMin, Look.thumbMax, {0.94f, 1, 0.98f, 1});
    thumb.Object().Add<TerminalFaceGradient>();
    thumb.Object().Add<ShadowEffect>(Color{0, 0.06f, 0.09f, 0.4f}, Vec2(0, -2));
    knob = thumb.GetRect();
}

float SettingsToggle::RowY(int index) {
    return (index >= 0 && index < SettingsSwitches::Count ? Rows[index] : Rows.back()).y;
}

// After the first call the value of on is ignored here: the thumb is repainted where it stands,
// and Tick carries it to the new side.
void SettingsToggle::Refresh(bool on) {
    if (!initialized) togglePosition.SnapTo(on);
    initialized = true;
    PaintToggle();
}

void SettingsToggle::Tick(bool on) {
    togglePosition.StepToward(on);
    PaintToggle();
}

void SettingsToggle::PaintToggle() {
    Look.Paint(*track, *knob, togglePosition.Eased());
}

} // namespace ostravel
