#pragma once

#include "engine/core/Handle.h"

namespace ostravel {

class GroupOpacity;
class SceneObject;
class TextLabel;
class UiRect;

/// The game's name on the main menu: it rises into place, and then shimmers slowly.
class MenuTitle {
public:
    explicit MenuTitle(SceneObject& menu);

    /// `time` is in seconds since the menu was shown.
    void Animate(float time) const;

private:
    Handle<UiRect> titleRoot;
    Handle<GroupOpacity> titleFade;
    Handle<TextLabel> largeTitle;
};

} // namespace ostravel
