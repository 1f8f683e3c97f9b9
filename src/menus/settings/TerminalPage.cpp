/*
 * Gives the settings pages their common parts: a layer, a close button, headings, texts and
 * buttons. Both kinds of button are made by their own builder and then pass through FinishAction,
 * which binds the caption, adds the effects and registers the tap. A text is taken as a catalog
 * key unless it equals one of two literals, and that choice decides both the object's name and
 * whether the text follows the language.
 */
#include "menus/settings/TerminalPage.h"

#include "engine/ui/ShadowEffect.h"
#include "foundation/ui/LocalizedUiText.h"
#include "foundation/ui/PresentationUI.h"
#include "foundation/ui/TerminalButtonFeedback.h"
#include "foundation/ui/TerminalFaceGradient.h"
#include "foundation/ui/TerminalGlyph.h"
#include "menus/controls/WindowParts.h"

namespace ostravel {
namespace {

constexpr std::string_view CloseMark = "×";

bool IsKey(std::string_view text) {
    return text != CloseMark && text != TerminalPage::MakerName;
}

std::string ObjectName(std::string_view text) {
    return IsKey(text) ? WindowParts::NameOf(text) : std::string(text);
}

} // namespace

// The close button is added here, so root and hits must already be set up; both are initialized
// before the body runs. Its left edge, 0.81, is where a heading's label ends.
TerminalPage::TerminalPage(const Frame& frame, std::string name)
    : root(WindowParts::Layer(frame.root, std::move(name))), hits(frame.interactive) {
    AddAction(CloseMark, {0.81f, 0.812f, 0.085f, 0.043f}, 52, frame.close);
}

TextLabel& TerminalPage::AddHeading(std::string_view text, int size) {
    TextLabel& heading = PresentationUI::Label(*root, ObjectName(text), {0.13f, 0.79f}, {0.81f, 0.849f}, size, true);
    heading.SetAlignment(TextAlign::Left);
    // A literal is left unbound, as it has no entry to be looked up by.
    if (IsKey(text)) LocalizedUiText::Bind(heading, text);
    return heading;
}

TextLabel& TerminalPage::AddText(std::string_view key, Vec2 min, Vec2 max, int size, bool heading) {
    return PresentationUI::LocalizedLabel(*root, key, min, max, size, heading);
}

Image& TerminalPage::AddPrimaryAction(std::string_view text, Rect area, Action action) {
    Image& face = PresentationUI::Button(*root, ObjectName(text), area.Min(), area.Max());
    return FinishAction(face, text, area, {0.06f, 0.24f, 0.21f, 0.75f}, std::move(action));
}

Image& TerminalPage::AddAction(std::string_view text, Rect area, int font, Action action) {
    Image& face = PresentationUI::SecondaryButton(*root, ObjectName(text), area.Min(), area.Max(), font);
    face.Object().Add<TerminalFaceGradient>();
    return FinishAction(face, text, area, {0.005f, 0.035f, 0.065f, 0.5f}, std::move(action));
}

void TerminalPage::AddBack(const Frame& frame) {
    AddAction("menu.back", {0.13f, 0.188f, 0.74f, 0.054f}, 39, frame.back);
}

// The face must already have a caption, which is moved aside to make room for the glyph. Both are
// placed in fractions of the face, not of the screen.
Graphic& TerminalPage::AddGlyph(Image& face, std::string symbol, const GlyphLayout& layout) {
    PresentationUI::Caption(face).GetRect().SetAnchors(layout.captionMin, layout.captionMax);
    return TerminalGlyph::Add(face, std::move(symbol), layout.min, layout.max);
}

// The area must be the one the face was built with: the face is already placed, and here the area
// tells hits where to take presses.
Image& TerminalPage::FinishAction(Image& face, std::string_view text, Rect area, Color shadow, Action action) {
    if (IsKey(text)) LocalizedUiText::Bind(PresentationUI::Caption(face), text);
    face.Object().Add<ShadowEffect>(shadow, Vec2(0, -4));
    face.Object().Add<TerminalButtonFeedback>();
    // The small close button goes without the glint that the other buttons get.
    if (text != CloseMark)
        PresentationUI::Panel(face, "Button upper glint", {0.08f, 0.965f}, {0.92f, 0.98f}, {0.85f, 0.97f, 1, 0.16f},
                              false);
    hits.Add(face, area, std::move(action));
    return face;
}

} // namespace ostravel
