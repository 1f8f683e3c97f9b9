#pragma once

#include "engine/scene/SceneObject.h"

namespace ostravel {

/// The ear: nothing is heard while no listener is live.
class AudioListener final : public Component {
public:
    /// Holds every source where it is, and the audio clock with them.
    static bool IsPaused();
    static void SetPaused(bool paused);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace ostravel
