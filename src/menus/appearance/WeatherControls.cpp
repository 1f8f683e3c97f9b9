/*
 * Describes the Weather page in two tables whose functions read and write the stored preferences
 * directly, so the page keeps no copy of a setting. The constructor turns each row into a control.
 * Press captures a slider, SetSlider moves the captured one, and Release ends the drag. Setting a
 * slider refreshes all the controls, and the switches receive the same Refresh as their callback,
 * since one switch decides whether others can be used.
 */
#include "menus/appearance/WeatherControls.h"

#include "foundation/preferences/RidazorAppearancePreferences.h"
#include "foundation/text/RidazorLocalization.h"
#include "menus/controls/WindowParts.h"

#include <fmt/core.h>

#include <array>

namespace ostravel {
namespace {

using Stored = RidazorAppearancePreferences;

constexpr int RainStages = Stored::RainStages;
constexpr int ThunderIntensities = Stored::ThunderIntensities;
constexpr std::array<std::string_view, RainStages> RainNameKeys{"appearance.rain.drizzle", "appearance.rain.light",
                                                                "appearance.rain.moderate", "appearance.rain.heavy",
                                                                "appearance.rain.downpour"};
constexpr std::array<std::string_view, ThunderIntensities> ThunderNameKeys{
    "appearance.thunder.rare", "appearance.thunder.sometimes", "appearance.thunder.frequent"};

// Stops count from 1.
float PositionOf(int stop, int stops) {
    // Stop 3 of 5 gives 2 / 4 = 0.5. There must be at least two stops, as a single one would
    // divide zero by zero; the volume sliders, with `stops` at 0, don't come through here.
    return (stop - 1.0f) / (stops - 1);
}

int StopAt(float position, int stops) {
    // Undoes PositionOf and snaps to the nearest stop: 0.6 on a slider of 5 stops is 2.4, which
    // rounds to 2 and gives stop 3.
    return RoundToInt(position * (stops - 1)) + 1;
}

float WholePercent(float volume) {
    // Stores what the percentage caption can show: 0.337 becomes 34 / 100 = 0.34.
    return RoundToInt(volume * 100) / 100.0f;
}

std::string RainCaption() {
    const int stage = Stored::RainStage();
    // Stages count from 1 and the keys from 0; `at` throws if the stored stage is outside 1 to 5.
    return fmt::format("{} · {}/{}", RidazorLocalization::Text(RainNameKeys.at(stage - 1)), stage, RainStages);
}

std::string ThunderCaption() {
    return RidazorLocalization::Text(ThunderNameKeys.at(Stored::ThunderIntensity() - 1));
}

bool RainIsHeard() {
    return Stored::RainEnabled() && Stored::RainSoundEnabled();
}

bool ThunderIsHeard() {
    // Thunder depends on the rain switch but not on the rain's sound, so it can be heard over
    // muted rain.
    return Stored::RainEnabled() && Stored::ThunderEnabled();
}

// The last function of a row tells whether the switch can be used: the rain switch always can, the
// other two only while rain is on.
constexpr AppearanceToggle::Binding Toggles[]{
    {"appearance.rain", "rain", 116, Stored::RainEnabled, Stored::SetRainEnabled, [] { return true; }},
    {"appearance.rain.sound", "sound", 246, Stored::RainSoundEnabled, Stored::SetRainSoundEnabled, Stored::RainEnabled},
    {"appearance.thunder.distant", "thunder", 365, Stored::ThunderEnabled, Stored::SetThunderEnabled,
     Stored::RainEnabled},
};

// Slider positions run from 0 to 1, so the stepped rows convert between stop and position in both
// directions, while the volume rows use the stored value as the position.
constexpr AppearanceSlider::Binding Sliders[]{
    {.key = "appearance.intensity",
     .y = 168,
     .stops = RainStages,
     .value = [] { return PositionOf(Stored::RainStage(), RainStages); },
     .apply = [](float position) { Stored::SetRainStage(StopAt(position, RainStages)); },
     .caption = RainCaption,
     .enabled = Stored::RainEnabled},
    {.key = "appearance.volume",
     .y = 294,
     .stops = 0,
     .value = Stored::RainVolume,
     .apply = [](float position) { Stored::SetRainVolume(WholePercent(position)); },
     .caption = [] { return WindowParts::Percent(Stored::RainVolume()); },
     .enabled = RainIsHeard},
    {.key = "appearance.intensity",
     .y = 413,
     .stops = ThunderIntensities,
     .value = [] { return PositionOf(Stored::ThunderIntensity(), ThunderIntensities); },
     .apply = [](float position) { Stored::SetThunderIntensity(StopAt(position, ThunderIntensities)); },
     .caption = ThunderCaption,
     .enabled = ThunderIsHeard},
    {.key = "appearance.volume",
     .y = 483,
     .stops = 0,
     .value = Stored::ThunderVolume,
     .apply = [](float position) { Stored::SetThunderVolume(WholePercent(position)); },
     .caption = [] { return WindowParts::Percent(Stored::ThunderVolume()); },
     .enabled = ThunderIsHeard},
};

} // namespace

WeatherControls::WeatherControls(AppearanceCard& card)
    : layout(card.Layout()), weather(WindowParts::Layer(card.Object(), "Weather controls")) {
    // The callback holds `this`, which is one reason the class can't be copied.
    for (const auto& binding : Toggles) toggles.emplace_back(card, *weather, binding, [this] { Refresh(); });
    // `capturedSlider` will point into this vector, so it must not grow or shrink after
    // construction.
    for (const auto& binding : Sliders) sliders.emplace_back(card, *weather, binding);
}

void WeatherControls::Refresh() {
    for (AppearanceToggle& toggle : toggles) toggle.Refresh();
    for (AppearanceSlider& slider : sliders) slider.Refresh();
}

void WeatherControls::Tick() {
    for (AppearanceToggle& toggle : toggles) toggle.Tick();
}

void WeatherControls::Press(Vec2 local) {
    const auto pressed = std::ranges::find_if(sliders, [&](const AppearanceSlider& slider) {
        return slider.IsUsable() && slider.Area(layout).Contains(local);
    });
    // A press beside the usable sliders changes nothing, not even an earlier capture.
    if (pressed == sliders.end()) return;
    capturedSlider = &*pressed;
    SetSlider(local.x);
}

void WeatherControls::SetSlider(float x) {
    // Checked on each move, not just on the press, because a slider can become unusable while it
    // is held.
    if (!capturedSlider || !capturedSlider->IsUsable()) {
        Release();
        return;
    }
    capturedSlider->SetFrom(x, layout);
    Refresh();
}

} // namespace ostravel
