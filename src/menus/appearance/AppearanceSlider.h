#pragma once

#include "menus/appearance/AppearanceCard.h"

namespace ostravel {

class GroupOpacity;

/// A slider of the Weather page. It shows what is stored, not where the finger is, so one with stops snaps to them.
class AppearanceSlider {
public:
    struct Binding {
        std::string_view key;
        float y;          // card units
        int stops;        // 0 for none
        float (*value)(); // 0..1
        void (*apply)(float);
        std::string (*caption)();
        bool (*enabled)();
    };

    AppearanceSlider(AppearanceCard& card, SceneObject& page, const Binding& binding);

    /// Showing and not greyed out.
    bool IsUsable() const;
    /// Where it takes presses, as the card was last laid out.
    Rect Area(const AppearanceLayout& layout) const { return layout.AreaOf(touch); }
    /// Stores the value for that many card units from the card's left edge.
    void SetFrom(float x, const AppearanceLayout& layout) const;
    void Refresh();

private:
    void BuildRail(AppearanceCard& card, SceneObject& row, const std::string& name);

    Binding binding;
    AppearanceLayout::AreaId touch;
    Handle<GroupOpacity> group;
    Handle<TextLabel> output;
    Handle<UiRect> fill, knob;
};

} // namespace ostravel
