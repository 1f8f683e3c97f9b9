/*
 * Loads the weather recordings and makes the voices for both the rain and the thunder, so that
 * each starts out silent and a failed load is logged in one place.
 */
#include "menus/audio/WeatherSounds.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace ostravel {

AudioClipRef WeatherSounds::Load(std::string_view name) {
    AudioClipRef clip = AudioClip::Load(fmt::format("{}{}", AudioRoot, name));
    // A clip whose sample data won't load counts as missing too, so callers need only test for
    // null.
    if (clip && clip->LoadData()) return clip;
    Log::Error("Weather recording unavailable: {}", name);
    return nullptr;
}

AudioSource& WeatherSounds::AddVoice(SceneObject& owner, std::string name, int priority) {
    AudioSource& voice = owner.CreateChild(std::move(name)).Add<AudioSource>();
    voice.SetPriority(priority);
    voice.SetVolume(0);
    return voice;
}

void WeatherSounds::SetVolume(AudioSource& voice, float volume) {
    if (voice.Volume() != volume) voice.SetVolume(volume);
}

} // namespace ostravel
