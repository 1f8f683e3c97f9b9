/*
 * Builds each piece in two steps: PresentationUI makes the object under the parent, then the
 * function adds what sets the piece apart, such as a sprite, a surface component or an alignment.
 * Callers get a reference and finish the piece themselves.
 */
#include "menus/controls/WindowParts.h"

#include "foundation/art/RuntimeShapeFactory.h"
#include "foundation/text/RidazorLocalization.h"
#include "foundation/ui/PresentationUI.h"
#include "foundation/ui/TerminalSurface.h"

namespace ostravel {

SceneObject& WindowParts::Layer(UiParent parent, std::string name) {
    return PresentationUI::Rect(parent, std::move(name)).Object();
}

Image& WindowParts::Shade(UiParent parent, std::string name, float alpha) {
    return PresentationUI::Panel(parent, std::move(name), {0, 0}, {1, 1}, {0.003f, 0.012f, 0.032f, alpha}, false);
}

Image& WindowParts::Glass(UiParent parent, std::string name, Vec2 min, Vec2 max) {
    Image& glass = PresentationUI::Panel(parent, std::move(name), min, max, Color::White);
    glass.Object().Add<TerminalSurface>(true);
    return glass;
}

Image& WindowParts::Capsule(UiParent parent, std::string name, Vec2 min, Vec2 max, Color color) {
    Image& capsule = PresentationUI::Draw<Image>(parent, std::move(name), min, max, color);
    capsule.SetSprite(RuntimeShapeFactory::Capsule());
    return capsule;
}

Image& WindowParts::Disc(UiParent parent, std::string name, Vec2 min, Vec2 max, Color color) {
    Image& disc = PresentationUI::Draw<Image>(parent, std::move(name), min, max, color);
    disc.SetSprite(RuntimeShapeFactory::Circle());
    disc.SetKeepsAspect(true);
    return disc;
}

TextLabel& WindowParts::Blank(UiParent parent, std::string name, Vec2 min, Vec2 max, int size, TextAlign alignment,
                              bool heading) {
    TextLabel& label = PresentationUI::Label(parent, std::move(name), min, max, size, heading);
    // Label uses the string it is given as the caption too, as AuthorPage::AddLink relies on, so
    // the object's name would be readable on screen if it were not cleared here.
    label.SetText({});
    label.SetAlignment(alignment);
    return label;
}

std::string WindowParts::NameOf(std::string_view key) {
    return RidazorLocalization::TextForLanguage(key, "ru");
}

// Rounds to the nearest whole percent, so 0.996 gives "100%" and 0.004 gives "0%" although neither
// end is quite reached.
std::string WindowParts::Percent(float share) {
    return std::to_string(RoundToInt(share * 100)) + "%";
}

} // namespace ostravel
