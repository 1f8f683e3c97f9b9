#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "foundation/ui/UiParent.h"

#include <string>

namespace ostravel {

/// The main menu's own labels and buttons, which are plainer than the windows'. Corners are fractions of the parent.
class MenuBuilders {
public:
    struct ButtonStyle {
        Color fill{0.035f, 0.09f, 0.2f, 0.9f};
        Color textColor = Color::White;
        int size = 38;
        bool capsule = false;
    };

    /// Named after its text, in the built-in font.
    static TextLabel& Label(UiParent parent, const std::string& text, Vec2 min, Vec2 max, int size, Color color);
    /// Named after the key's Russian text.
    static TextLabel& LocalizedLabel(UiParent parent, std::string_view key, Vec2 min, Vec2 max, int size, Color color);
    /// The caption may be empty.
    static Button& AddButton(UiParent parent, const std::string& caption, Vec2 min, Vec2 max,
                             std::function<void()> action, const ButtonStyle& style);

    /// The menu's slow pulse: from 0 up to 1 and back, once a period.
    static float Breath(float time, float period) { return Clamp01(0.5f - 0.5f * std::cos(2 * Pi * time / period)); }
};

} // namespace ostravel
