/*
 * Multiplies an authored gain by the player's effects volume, and does so again whenever either
 * factor changes.
 */
#include "foundation/preferences/RidazorEffectGain.h"

#include "engine/scene/SceneObject.h"
#include "foundation/preferences/RidazorAudioPreferences.h"

namespace ostravel {

RidazorEffectGain& RidazorEffectGain::Attach(AudioSource& source) {
    return source.Object().Add<RidazorEffectGain>(source);
}

RidazorEffectGain::RidazorEffectGain(AudioSource& source)
    : source(source), authoredGain(source.Volume()),
      volumeChanged(RidazorAudioPreferences::Changed.Subscribe([this] { Apply(); })) {
    Apply();
}

void RidazorEffectGain::SetAuthoredGain(float value) {
    authoredGain = Clamp01(value);
    Apply();
}

void RidazorEffectGain::Apply() {
    // Starts from authoredGain, not from the source's present volume, so repeated calls do not
    // compound: 0.5 at 0.4 stays 0.2.
    if (source) source->SetVolume(authoredGain * RidazorAudioPreferences::EffectsVolume());
}

} // namespace ostravel
