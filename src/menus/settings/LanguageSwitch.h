#pragma once

#include "engine/core/Handle.h"
#include "menus/controls/SwitchTravel.h"
#include "menus/controls/TapTargets.h"

#include <array>
#include <string_view>

namespace ostravel {

class SceneObject;
class TextLabel;
class UiRect;

/// The two-way switch between Russian and English. Either half stores its language; there is no way back to "auto".
class LanguageSwitch {
public:
    /// `choose` gets the code of the half that was tapped.
    LanguageSwitch(SceneObject& page, TapTargets& hits, const std::function<void(std::string_view)>& choose);

    /// The next Refresh puts the thumb in place without sliding it.
    void ForgetPosition() { languageInitialized = false; }
    void Refresh();
    void Tick();

private:
    void Paint();

    Handle<UiRect> languageThumb;
    std::array<Handle<TextLabel>, 2> languageLabels;
    SwitchTravel languagePosition{0.18f}; // on is English
    bool languageInitialized = false;
};

} // namespace ostravel
