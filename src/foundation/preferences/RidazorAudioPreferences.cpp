/*
 * Passes volumes through the same cleaning on reading and writing, so that a change is judged
 * between two values in 0..1.
 */
#include "foundation/preferences/RidazorAudioPreferences.h"

#include "engine/storage/Preferences.h"
#include "foundation/preferences/Volume.h"

namespace ostravel {
namespace {

constexpr float DefaultVolume = 1;

float Clean(float volume) {
    return CleanVolume(volume, DefaultVolume);
}

} // namespace

float RidazorAudioPreferences::Read(std::string_view key) {
    return Clean(Preferences::GetFloat(key, DefaultVolume));
}

void RidazorAudioPreferences::Write(std::string_view key, float volume) {
    // With nothing stored, Read gives 1, so writing 1 or 1.5 ends here.
    if (Approximately(Clean(volume), Read(key))) return;
    Preferences::SetFloat(key, Clean(volume));
    Preferences::Save();
    Changed.Raise();
}

} // namespace ostravel
