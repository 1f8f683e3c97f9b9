#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "foundation/ui/UiParent.h"
#include "menus/appearance/AppearanceLayout.h"

#include <string>

namespace ostravel {

/// The glass card of the appearance window: builds things on it in card units, and knows which of them answer a press.
/// A `text` that begins with "appearance." is a key and follows the language; any other is shown as it is.
class AppearanceCard {
public:
    using Action = std::function<void()>;

    static constexpr Color ButtonColor{0.035f, 0.095f, 0.145f, 1};
    static constexpr Color QuietText{0.65f, 0.77f, 0.81f, 1};
    static constexpr float DisabledAlpha = 0.36f;

    struct TextStyle {
        float size;
        TextAlign alignment = TextAlign::Left;
        bool heading = false;
    };
    struct ButtonStyle {
        float font;
        bool primary = false;
        bool shrinks = false; // its caption, to one line
    };

    explicit AppearanceCard(SceneObject& window);

    SceneObject& Object() const { return *object; }
    AppearanceLayout& Layout() { return layout; }

    Image& Panel(UiParent parent, std::string name, CardArea area, Color color);
    TextLabel& Label(UiParent parent, std::string_view text, CardArea area, const TextStyle& style);
    Image& ActionButton(std::string_view text, const CardArea& area, const ButtonStyle& style, Action action);

    /// It counts while `face` is showing and, when there is such a test, while `enabled` holds.
    void AddHit(SceneObject& face, CardArea area, Action action, std::function<bool()> enabled = {});
    /// Runs the last-added hit under the point, in card units; false when there is none.
    bool Press(Vec2 local) const;

    static std::string CaptionName(std::string_view text);

private:
    struct Hit {
        Handle<SceneObject> face;
        AppearanceLayout::AreaId area;
        Action action;
        std::function<bool()> enabled;
    };

    static bool HitReady(const Hit& hit);
    static void BindCaption(TextLabel& label, std::string_view text);

    Handle<SceneObject> object;
    AppearanceLayout layout;
    std::vector<Hit> hits;
};

} // namespace ostravel
