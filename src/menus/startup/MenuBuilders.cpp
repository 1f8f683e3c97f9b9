/*
 * Builds the menu's labels and buttons: a helper places a rectangle by fractions of its parent,
 * puts text or a filled shape on it, and returns the component so that the caller can go on to set
 * its font, wrapping or effects.
 */
#include "menus/startup/MenuBuilders.h"

#include "foundation/art/RuntimeShapeFactory.h"
#include "foundation/ui/LocalizedUiText.h"
#include "foundation/ui/PresentationUI.h"
#include "menus/controls/WindowParts.h"
#include "menus/startup/StartupPillGraphic.h"

namespace ostravel {
namespace {

constexpr float CornerRadius = 0.23f;
constexpr ButtonTints Tints{.highlighted = {0.95f, 0.98f, 1, 1},
                            .pressed = {0.72f, 0.83f, 0.94f, 1},
                            .disabled = {1, 1, 1, 0.85f},
                            .fadeSeconds = 0.12f};

} // namespace

TextLabel& MenuBuilders::Label(UiParent parent, const std::string& text, Vec2 min, Vec2 max, int size, Color color) {
    TextLabel& label = PresentationUI::Rect(parent, text, min, max).Object().Add<TextLabel>(text, size);
    label.SetColor(color);
    return label;
}

TextLabel& MenuBuilders::LocalizedLabel(UiParent parent, std::string_view key, Vec2 min, Vec2 max, int size,
                                        Color color) {
    // The name serves as both object name and first text; Bind comes second because it needs the
    // finished label to tie to the key.
    TextLabel& label = Label(parent, WindowParts::NameOf(key), min, max, size, color);
    LocalizedUiText::Bind(label, key);
    return label;
}

Button& MenuBuilders::AddButton(UiParent parent, const std::string& caption, Vec2 min, Vec2 max,
                                std::function<void()> action, const ButtonStyle& style) {
    SceneObject& face = PresentationUI::Rect(parent, caption + " button", min, max).Object();
    if (style.capsule)
        face.Add<StartupPillGraphic>().SetColor(style.fill);
    else
        face.Add<Image>(style.fill, RuntimeShapeFactory::RoundedRectangle(CornerRadius));
    // The label covers the whole face, from {0, 0} to {1, 1}. An empty caption adds no label,
    // which leaves the face free for the caller's own drawing; the object is then named just "
    // button".
    if (!caption.empty()) Label(face, caption, {0, 0}, {1, 1}, style.size, style.textColor).SetBold(true);
    return face.Add<Button>(std::move(action), Tints);
}

} // namespace ostravel
