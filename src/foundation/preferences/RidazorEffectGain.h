#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Subscription.h"

namespace ostravel {

/// Keeps one source's volume scaled by the player's effects volume.
class RidazorEffectGain final : public Component {
public:
    /// Once a source: its present volume becomes the authored gain.
    static RidazorEffectGain& Attach(AudioSource& source);
    explicit RidazorEffectGain(AudioSource& source);

    /// The source's own volume, before the player's setting.
    float AuthoredGain() const { return authoredGain; }
    void SetAuthoredGain(float value);

private:
    void Apply();

    Handle<AudioSource> source;
    float authoredGain;
    Subscription volumeChanged;
};

} // namespace ostravel
