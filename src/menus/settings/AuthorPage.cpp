/*
 * Lays out the whole page in its constructor, from top to bottom, and afterwards only answers
 * taps. The buttons and links all end in OutsideAddresses::Open, and the page keeps no state of
 * its own.
 */
#include "menus/settings/AuthorPage.h"

#include "foundation/ui/LocalizedUiText.h"
#include "foundation/ui/PresentationUI.h"

namespace ostravel {

AuthorPage::AuthorPage(const Frame& frame) : TerminalPage(frame, "Author page") {
    AddHeading(MakerName);
    PresentationUI::Icon(Root(), std::string(MakerName), {0.38f, 0.649f}, {0.62f, 0.757f});
    AddText("menu.author_greeting", {0.12f, 0.563f}, {0.88f, 0.628f}, 47, true);
    AddText("menu.author_about", {0.14f, 0.389f}, {0.86f, 0.559f}, 38);
    AddText("legal.yandex_attribution", {0.13f, 0.334f}, {0.87f, 0.383f}, 25).SetColor(NoteColor);
    BuildStudioButton();
    AddBack(frame);

    AddText("menu.intro_credit", {0.12f, 0.141f}, {0.88f, 0.178f}, 25).SetColor(NoteColor);
    // The caption given to AddLink is only a first one, as Bind ties the label to a localization
    // key. The licence link below has no key and keeps its fixed caption.
    LocalizedUiText::Bind(AddLink("Источник ↗", {0.19f, 0.103f, 0.3f, 0.034f}, OutsideAddress::IntroSoundSource),
                          "menu.intro_source");
    AddLink("CC BY 4.0 ↗", {0.51f, 0.103f, 0.3f, 0.034f}, OutsideAddress::IntroSoundLicence);
}

void AuthorPage::BuildStudioButton() {
    constexpr GlyphLayout Glyph{{0.72f, 0.29f}, {0.785f, 0.71f}, {0.18f, 0.04f}, {0.69f, 0.96f}};
    Image& face = AddPrimaryAction(MakerName, {0.13f, 0.264f, 0.74f, 0.064f},
                                   [] { OutsideAddresses::Open(OutsideAddress::MakerSite); });
    AddGlyph(face, "external", Glyph).SetColor({0.045f, 0.16f, 0.15f, 1});
}

TextLabel& AuthorPage::AddLink(std::string caption, Rect area, OutsideAddress address) {
    TextLabel& link = PresentationUI::Label(Root(), std::move(caption), area.Min(), area.Max(), 26);
    link.SetColor({0.61f, 0.84f, 0.79f, 1});
    // The label itself is the face that takes the tap. `address` is captured by value because the
    // action runs long after this call has returned.
    Hits().Add(link, area, [address] { OutsideAddresses::Open(address); });
    return link;
}

} // namespace ostravel
