/*
 * Builds the panels, captions and buttons of the card and finds which of them a press hits. Each
 * piece hands its area to the layout, which positions it at once and again at every later layout;
 * a font is only registered there and is fitted at the next one. Presses are tested against areas
 * the layout tracks, so what is drawn and what is touched follow the same card units.
 */
#include "menus/appearance/AppearanceCard.h"

#include "engine/ui/ShadowEffect.h"
#include "foundation/ui/LocalizedUiText.h"
#include "foundation/ui/PresentationUI.h"
#include "foundation/ui/TerminalFaceGradient.h"
#include "menus/controls/WindowParts.h"

namespace ostravel {
namespace {

bool IsCaptionKey(std::string_view text) {
    return text.starts_with("appearance.");
}

} // namespace

// `object` must stay declared before `layout`: members are built in that order, and the layout
// takes its rectangle from the object.
AppearanceCard::AppearanceCard(SceneObject& window)
    : object(WindowParts::Layer(window, "Appearance card")), layout(*object->Get<UiRect>()) {
    Image& rim = PresentationUI::Panel(*object, "Glass rim", {0, 0}, {1, 1}, {0.44f, 0.62f, 0.66f, 0.75f});
    rim.Object().Add<ShadowEffect>(Color{0, 0.01f, 0.025f, 0.55f}, Vec2(0, -16));
    WindowParts::Glass(*object, "Night terminal glass", {0.003f, 0.0016f}, {0.997f, 0.9984f});
}

Image& AppearanceCard::Panel(UiParent parent, std::string name, CardArea area, Color color) {
    Image& panel = PresentationUI::Panel(parent, std::move(name), {0, 0}, {1, 1}, color);
    layout.Place(panel.GetRect(), std::move(area));
    return panel;
}

TextLabel& AppearanceCard::Label(UiParent parent, std::string_view text, CardArea area, const TextStyle& style) {
    TextLabel& label =
        PresentationUI::Label(parent, CaptionName(text), {0, 0}, {1, 1}, RoundToInt(style.size), style.heading);
    label.SetAlignment(style.alignment);
    BindCaption(label, text);
    layout.Place(label.GetRect(), std::move(area));
    layout.SizeFont(label, style.size);
    return label;
}

// The area goes to the layout twice, once to place the face and once as a touch area, so the two
// stay in step. The caption is anchored inside the face and needs no area of its own.
Image& AppearanceCard::ActionButton(std::string_view text, const CardArea& area, const ButtonStyle& style,
                                    Action action) {
    Image& face = Panel(*object, CaptionName(text), area, style.primary ? PresentationUI::Mint : ButtonColor);
    face.Object().Add<TerminalFaceGradient>();
    TextLabel& caption =
        PresentationUI::Label(face, CaptionName(text), {0.03f, 0.03f}, {0.97f, 0.97f}, RoundToInt(style.font), true);
    BindCaption(caption, text);
    layout.SizeFont(caption, style.font, style.shrinks);
    if (style.primary) {
        caption.SetColor({0.03f, 0.15f, 0.14f, 1});
        face.Object().Add<ShadowEffect>(Color{0.035f, 0.17f, 0.16f, 0.8f}, Vec2(0, -8));
    }
    AddHit(face.Object(), area, std::move(action));
    return face;
}

void AppearanceCard::AddHit(SceneObject& face, CardArea area, Action action, std::function<bool()> enabled) {
    hits.push_back({face, layout.Track(std::move(area)), std::move(action), std::move(enabled)});
}

// Searches from the newest hit back, so the later of two overlapping hits wins. One that is hidden
// or disabled is passed over, and an older one beneath it can still answer.
bool AppearanceCard::Press(Vec2 local) const {
    const auto hit = std::find_if(hits.rbegin(), hits.rend(), [&](const Hit& each) {
        return HitReady(each) && layout.AreaOf(each.area).Contains(local);
    });
    if (hit == hits.rend()) return false;
    hit->action();
    return true;
}

std::string AppearanceCard::CaptionName(std::string_view text) {
    return IsCaptionKey(text) ? WindowParts::NameOf(text) : std::string(text);
}

bool AppearanceCard::HitReady(const Hit& hit) {
    return hit.face->IsActiveInHierarchy() && (!hit.enabled || hit.enabled());
}

void AppearanceCard::BindCaption(TextLabel& label, std::string_view text) {
    if (IsCaptionKey(text)) LocalizedUiText::Bind(label, text);
}

} // namespace ostravel
