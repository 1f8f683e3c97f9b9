#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/GroupOpacity.h"

namespace ostravel {

/// Fades a window in, on unscaled time so that it also opens over a paused game.
class WindowFade {
public:
    WindowFade(SceneObject& root, float seconds) : opacity(root.Add<GroupOpacity>()), seconds(seconds) {}

    void Restart() {
        shownAt = Time::UnscaledNow();
        opacity->SetAlpha(0);
    }
    void Tick() const { opacity->SetAlpha(SmoothStep((Time::UnscaledNow() - shownAt) / seconds)); }

private:
    Handle<GroupOpacity> opacity;
    float seconds;
    float shownAt = 0;
};

} // namespace ostravel
