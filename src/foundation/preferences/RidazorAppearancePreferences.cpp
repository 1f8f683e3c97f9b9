/*
 * Reads and writes the settings for theme, rain and thunder, with no copy held in memory. Getters
 * bring whatever is stored into range; setters do the same to the new value, compare it with the
 * current one and, only on a difference, store it, save and raise Changed.
 */
#include "foundation/preferences/RidazorAppearancePreferences.h"

#include "engine/storage/Preferences.h"
#include "foundation/preferences/Volume.h"

namespace ostravel {
namespace {

using Store = RidazorAppearancePreferences;

// Must name the highest theme. One added after Iceland would be clamped back to Iceland.
constexpr int LastTheme = static_cast<int>(RidazorTheme::Iceland);
constexpr float DefaultRainVolume = 0.35f;
constexpr float DefaultThunderVolume = 0.2f;

std::string KeyOf(std::string_view name) {
    return std::string(Store::Prefix).append(name);
}

int GetInt(std::string_view name, int fallback) {
    return Preferences::GetInt(KeyOf(name), fallback);
}

float Volume(std::string_view name, float fallback) {
    return CleanVolume(Preferences::GetFloat(KeyOf(name), fallback), fallback);
}

void Commit() {
    // Saved before the event, so listeners already find the new value.
    Preferences::Save();
    Store::Changed.Raise();
}

void SetInt(std::string_view name, int value, int previous) {
    if (value == previous) return;
    Preferences::SetInt(KeyOf(name), value);
    Commit();
}

void SetFloat(std::string_view name, float value, float previous) {
    // The comparison is with the stored value, so a run of tiny steps is still saved once they add
    // up.
    if (Approximately(value, previous)) return;
    Preferences::SetFloat(KeyOf(name), value);
    Commit();
}

} // namespace

RidazorTheme Store::Theme() {
    return static_cast<RidazorTheme>(std::clamp(GetInt("Theme", 0), 0, LastTheme));
}

void Store::SetTheme(RidazorTheme theme) {
    // The fallback must match the getter's. With another one, a first choice equal to it would
    // pass for no change and be lost.
    SetInt("Theme", std::clamp(static_cast<int>(theme), 0, LastTheme), GetInt("Theme", 0));
}

bool Store::RainEnabled() {
    return GetInt("RainEnabled", 0) != 0;
}

void Store::SetRainEnabled(bool enabled) {
    SetInt("RainEnabled", enabled, GetInt("RainEnabled", 0));
}

int Store::RainStage() {
    return std::clamp(GetInt("RainStage", 2), 1, RainStages);
}

void Store::SetRainStage(int stage) {
    SetInt("RainStage", std::clamp(stage, 1, RainStages), RainStage());
}

float Store::RainStrength() {
    // The default stage of 2 gives 0.4.
    return static_cast<float>(RainStage()) * 0.2f;
}

bool Store::RainSoundEnabled() {
    // Answers for the sound alone: it can be true while RainEnabled is false.
    return GetInt("RainSoundEnabled", 1) != 0;
}

void Store::SetRainSoundEnabled(bool enabled) {
    SetInt("RainSoundEnabled", enabled, RainSoundEnabled());
}

float Store::RainVolume() {
    return Volume("RainVolume", DefaultRainVolume);
}

void Store::SetRainVolume(float volume) {
    // Cleaned with the getter's own default, so both sides of the comparison follow the same rule.
    SetFloat("RainVolume", CleanVolume(volume, DefaultRainVolume), RainVolume());
}

bool Store::ThunderEnabled() {
    return GetInt("ThunderEnabled", 0) != 0;
}

void Store::SetThunderEnabled(bool enabled) {
    SetInt("ThunderEnabled", enabled, ThunderEnabled());
}

int Store::ThunderIntensity() {
    return std::clamp(GetInt("ThunderIntensity", 1), 1, ThunderIntensities);
}

void Store::SetThunderIntensity(int intensity) {
    SetInt("ThunderIntensity", std::clamp(intensity, 1, ThunderIntensities), ThunderIntensity());
}

float Store::ThunderVolume() {
    return Volume("ThunderVolume", DefaultThunderVolume);
}

void Store::SetThunderVolume(float volume) {
    SetFloat("ThunderVolume", CleanVolume(volume, DefaultThunderVolume), ThunderVolume());
}

} // namespace ostravel
