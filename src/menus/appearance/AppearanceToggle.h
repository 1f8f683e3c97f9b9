#pragma once

#include "menus/appearance/AppearanceCard.h"
#include "menus/controls/SwitchTravel.h"

namespace ostravel {

class GroupOpacity;

/// A row of the Weather page with an icon, a caption and a switch.
class AppearanceToggle {
public:
    struct Binding {
        std::string_view key;
        const char* symbol;
        float y; // card units
        bool (*value)();
        void (*apply)(bool);
        bool (*enabled)();
    };

    /// `changed` runs after each flip.
    AppearanceToggle(AppearanceCard& card, SceneObject& page, const Binding& binding,
                     const AppearanceCard::Action& changed);

    void Refresh();
    void Tick();

private:
    void AddIcon(AppearanceCard& card, SceneObject& row, const std::string& name) const;
    void PaintToggle();

    Binding binding;
    Handle<GroupOpacity> group;
    Handle<Image> track;
    Handle<UiRect> knob;
    SwitchTravel position{0.18f};
};

} // namespace ostravel
