#pragma once

namespace ostravel {

class AudioListener;
class SceneObject;

// Where a diagnostic build for a phone attaches its recorders. The shipped build attaches none.

struct P9AndroidStateProbe {
    static void AttachIfRequested(SceneObject& /*pilot*/) {}
};

struct P9AndroidAudioProbe {
    static void AttachIfRequested(AudioListener* /*listener*/) {}
    static void ArmIfAttached(AudioListener* /*listener*/) {}
};

} // namespace ostravel
