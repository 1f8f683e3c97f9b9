#pragma once

#include "menus/appearance/AppearanceSlider.h"
#include "menus/appearance/AppearanceToggle.h"

#include <vector>

namespace ostravel {

/// The appearance window's Weather page: its switches and sliders, bound to the preferences.
class WeatherControls {
public:
    static constexpr float CardHeight = 623;

    explicit WeatherControls(AppearanceCard& card);
    WeatherControls(const WeatherControls&) = delete;
    WeatherControls& operator=(const WeatherControls&) = delete;

    void SetShown(bool shown) { weather->SetActive(shown); }
    void Refresh();
    void Tick();

    // In card units.
    /// Captures and sets the slider under the point, if there is one.
    void Press(Vec2 local);
    /// Sets the captured slider, or lets go of it when it can no longer be used.
    void SetSlider(float x);
    void Release() { capturedSlider = nullptr; }
    bool HoldsSlider() const { return capturedSlider != nullptr; }

private:
    const AppearanceLayout& layout;
    Handle<SceneObject> weather;
    std::vector<AppearanceToggle> toggles;
    std::vector<AppearanceSlider> sliders;
    const AppearanceSlider* capturedSlider = nullptr;
};

} // namespace ostravel
