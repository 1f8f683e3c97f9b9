/*
 * Draws a volume slider and turns a horizontal position into a stored volume. The level isn't kept
 * here: SetFrom writes it to the audio preferences and Paint reads it back from there, so a change
 * shows after the next Paint. Area is the common measure for drawing, pressing and converting,
 * which keeps the thumb under the pointer. On the canvas, a clear input image passes drags to the
 * window.
 */
#include "menus/settings/VolumeSlider.h"

#include "engine/render/Sprite.h"
#include "engine/ui/OutlineEffect.h"
#include "foundation/preferences/RidazorAudioPreferences.h"
#include "foundation/ui/PresentationUI.h"
#include "menus/SettingsSwitches.h"
#include "menus/controls/WindowParts.h"
#include "menus/settings/TerminalVolumePointerRelay.h"

namespace ostravel {
namespace {

constexpr float RailReach = 0.0035f; // up and down from its middle
constexpr Vec2 ThumbReach{0.02f, 0.01f};

constexpr Color MutedFill{0.36f, 0.49f, 0.52f, 1};
constexpr Color Percentage{0.72f, 0.89f, 0.88f, 1};
constexpr Color MutedPercentage{0.45f, 0.58f, 0.62f, 1};

// Any index other than Sound is treated as music, here and in all that follows from it.
bool IsEffects(int index) {
    return index == SettingsSwitches::Sound;
}

std::string NameOf(int index) {
    return IsEffects(index) ? "Effects volume" : "Music volume";
}

/// A capsule that keeps its round ends; merely stretched this far, it would taper.
Image& AddBar(SceneObject& page, std::string name, Vec2 min, Vec2 max, Color color) {
    constexpr Vec4 EndCaps{18, 32, 18, 32}; // pixels of the capsule's picture
    Image& bar = WindowParts::Capsule(page, std::move(name), min, max, color);
    // Uses the picture Capsule has already set on the bar, now with a border, which Sliced mode
    // needs to leave the ends unstretched.
    bar.SetSprite(Sprite::Create("capsule", bar.GetSprite()->GetTexture(), {.border = EndCaps}));
    bar.SetMode(Image::Mode::Sliced);
    return bar;
}

} // namespace

VolumeSlider::VolumeSlider(SceneObject& page, int index) : index(index) {
    const Rect area = Area(index);
    const Vec2 railMin(area.x, area.Center().y - RailReach), railMax(area.XMax(), area.Center().y + RailReach);
    AddBar(page, NameOf(index) + " rail", railMin, railMax, {0.12f, 0.23f, 0.29f, 1});
    fill = AddBar(page, NameOf(index) + " fill", railMin, railMax, PresentationUI::Mint);

    // Laid over the whole rail for now; the first Paint gives the thumb its size and place.
    Image& thumb = WindowParts::Disc(page, NameOf(index) + " thumb", railMin, railMax, {0.85f, 1, 0.95f, 1});
    thumb.Object().Add<OutlineEffect>(Color{0.14f, 0.59f, 0.47f, 0.6f}, Vec2(2, -2));
    knob = thumb.GetRect();

    // Centres the percentage on its switch's row in SettingsToggle: 0.731 + 0.025 = 0.756 for
    // effects and 0.6 + 0.025 = 0.625 for music. Moving a row means moving these too.
    const float bottom = IsEffects(index) ? 0.731f : 0.6f;
    percentage = WindowParts::Blank(page, "100%", {0.59f, bottom}, {0.716f, bottom + 0.05f}, 30, TextAlign::Right);
}

// Much taller than the rail, to be easy to hit, yet it ends just below the tap area of the switch
// above.
Rect VolumeSlider::Area(int index) {
    return {0.205f, IsEffects(index) ? 0.662f : 0.531f, 0.665f, 0.062f};
}

void VolumeSlider::RelayPointerTo(TerminalWindow& window, SceneObject& page) const {
    Image& input =
        PresentationUI::Draw<Image>(page, NameOf(index) + " input", Area(index).Min(), Area(index).Max(), Color::Clear);
    // The image is invisible and there solely to be hit; the relay on the same object gets its
    // pointer events.
    input.SetTakesHits(true);
    input.Object().Add<TerminalVolumePointerRelay>(window);
}

void VolumeSlider::SetFrom(float x) const {
    // An x of 0.5375 gives (0.5375 - 0.205) / 0.665 = 0.5. A drag past either end stays at 0 or 1.
    const float volume = Clamp01((x - Area(index).x) / Area(index).width);
    if (IsEffects(index))
        RidazorAudioPreferences::SetEffectsVolume(volume);
    else
        RidazorAudioPreferences::SetMusicVolume(volume);
}

void VolumeSlider::Paint(bool switchedOn) const {
    const float volume =
        IsEffects(index) ? RidazorAudioPreferences::EffectsVolume() : RidazorAudioPreferences::MusicVolume();
    const Vec2 center = Area(index).At({volume, 0.5f});
    // Only the right end moves; the left stays where the constructor put it. At volume 0 the two
    // meet and the fill has no width.
    fill->GetRect().SetAnchorMax({center.x, center.y + RailReach});
    fill->SetColor(switchedOn ? PresentationUI::Mint : MutedFill);
    knob->SetAnchors(center - ThumbReach, center + ThumbReach);
    percentage->SetText(WindowParts::Percent(volume));
    percentage->SetColor(switchedOn ? Percentage : MutedPercentage);
}

} // namespace ostravel
