#pragma once

#include "engine/audio/AudioSource.h"

#include <string>
#include <string_view>

namespace ostravel {

/// What the rain and the thunder share: their recordings and their kind of voice.
class WeatherSounds {
public:
    static constexpr std::string_view AudioRoot = "Atmospheres/Audio/";

    /// Ready to play; none, with an error in the log, when it is missing or damaged.
    static AudioClipRef Load(std::string_view name);
    /// A silent voice on a new child of `owner`.
    static AudioSource& AddVoice(SceneObject& owner, std::string name, int priority);
    /// Leaves the mixer alone when nothing would change.
    static void SetVolume(AudioSource& voice, float volume);
};

} // namespace ostravel
