#pragma once

#include "engine/audio/AudioClip.h"

namespace ostravel {

class AudioSource;
class SceneObject;

/// What the pilot's own few sounds borrow from the tactile audio.
class SoundHooks {
public:
    virtual ~SoundHooks() = default;

    virtual bool SoundEnabled() const { return true; }
    virtual AudioSource* FeelEffects() const { return nullptr; }
    virtual SceneObject* FeelAudioRoot() const { return nullptr; }
    /// While this is true there is an audio root, and NextLand has recordings to give.
    virtual bool HasFeelPalette() const { return false; }
    virtual AudioClipRef NextLand() { return nullptr; }
};

} // namespace ostravel
