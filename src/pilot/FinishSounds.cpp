/*
 * Loads a fixed set of clips by name and plays them as one-shots through the shared effects
 * source.
 */
#include "pilot/FinishSounds.h"

#include "engine/audio/AudioSource.h"

namespace ostravel {

void FinishSounds::Load() {
    for (const char* name : {"sling-load", "sling-release", "receiver", "stamp-a", "stamp-b", "return-land"})
        finishClips[name] = AudioClip::Load(std::string("Prototype3D/Audio/Finish01/") + name);
}

void FinishSounds::FinishSound(std::string_view name, float gain) const {
    AudioSource* effects = presentation.sound->FeelEffects();
    const auto clip = finishClips.find(name);
    // A clip that failed to load may still have an entry, so the entry's value is checked as well.
    if (!effects || clip == finishClips.end() || !clip->second) return;
    // Undoes a pitch that an earlier sound may have left on the source.
    effects->SetPitch(1);
    effects->PlayOneShot(clip->second, gain);
}

} // namespace ostravel
