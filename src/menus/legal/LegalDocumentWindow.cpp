/*
 * Builds the reader once, hidden, and afterwards only changes its texts and colours. Show and the
 * LocalizedUiRefresh callback both go through Reload, which fetches the document, cuts it to the
 * measured body and paints the first page. Move only repaints, while Tick cuts the pages again
 * when the body's size has changed. Taps arrive from the canvas or through PointerDown, and both
 * ways lead to the actions registered in `hits`.
 */
#include "menus/legal/LegalDocumentWindow.h"

#include "foundation/text/RidazorLocalization.h"
#include "foundation/ui/LocalizedUiRefresh.h"
#include "foundation/ui/LocalizedUiText.h"
#include "foundation/ui/PresentationUI.h"
#include "menus/OutsideAddresses.h"
#include "menus/controls/WindowParts.h"
#include "menus/legal/LegalDocuments.h"

#include <fmt/core.h>

namespace ostravel {
namespace {

constexpr Rect Card{0.055f, 0.11f, 0.89f, 0.79f};
constexpr Rect CloseArea{0.815f, 0.823f, 0.075f, 0.044f};
constexpr float FootMargin = 12; // canvas units kept free under a page's last line

constexpr Color PreviousFace{0.085f, 0.18f, 0.25f, 1};
constexpr Color NextFace{0.15f, 0.29f, 0.31f, 1};
constexpr Color DeadEndFace{0.06f, 0.12f, 0.17f, 1};

} // namespace

LegalDocumentWindow::LegalDocumentWindow(SceneObject& parent, bool interactive)
    : root(WindowParts::Layer(parent, "Offline legal document")), hits(interactive) {
    // All three builders have to run before Reload can, since it writes to the labels, the page
    // buttons and the caption of `mail`.
    BuildCard();
    BuildText();
    BuildButtons();
    root->SetActive(false);
    LocalizedUiRefresh::Attach(*root, [this] { Reload(); });
}

void LegalDocumentWindow::BuildCard() {
    Image& shade = WindowParts::Shade(*root, "Document shade", 0.96f);
    Image& edge = PresentationUI::Panel(*root, "Document edge", Card.Min(), Card.Max(), {0.23f, 0.41f, 0.48f, 1});
    // This closes on an outside tap in an interactive window only; for any other, PointerDown does
    // it by testing Card.
    hits.CloseOutside(shade, edge, [this] { Close(); });

    // A negative margin shrinks the card: x goes from 0.055 to 0.057 and the width from 0.89 to
    // 0.886, which leaves the edge panel visible as a thin frame.
    const Rect paper = WindowParts::Grown(Card, {-0.002f, -0.001f});
    PresentationUI::Panel(*root, "Document paper", paper.Min(), paper.Max(), PresentationUI::Ink);
    hits.Add(PresentationUI::SecondaryButton(*root, "×", CloseArea.Min(), CloseArea.Max(), 48), CloseArea,
             [this] { Close(); });
}

void LegalDocumentWindow::BuildText() {
    heading =
        WindowParts::Blank(*root, "Document heading", {0.11f, 0.795f}, {0.79f, 0.873f}, 44, TextAlign::Left, true);
    version = WindowParts::Blank(*root, "Document revision", {0.11f, 0.766f}, {0.89f, 0.793f}, 24, TextAlign::Left);
    version->SetColor({0.57f, 0.73f, 0.77f, 1});
    body = WindowParts::Blank(*root, "Document page", {0.11f, 0.361f}, {0.89f, 0.747f}, 32, TextAlign::TopLeft);
    body->SetLineSpacing(1.18f);
    body->SetCutsLines(false);
    position = WindowParts::Blank(*root, "Document position", {0.39f, 0.294f}, {0.61f, 0.344f}, 29, TextAlign::Center);
    PresentationUI::LocalizedLabel(*root, "legal.browser_links", {0.1f, 0.125f}, {0.9f, 0.153f}, 22)
        .SetColor({0.53f, 0.68f, 0.73f, 1});
}

void LegalDocumentWindow::BuildButtons() {
    using enum OutsideAddress;
    previous = AddButton("legal.previous", {0.11f, 0.294f, 0.26f, 0.05f}, 30, [this] { Move(-1); });
    next = AddButton("legal.next", {0.63f, 0.294f, 0.26f, 0.05f}, 30, [this] { Move(1); });
    AddButton("legal.open_site", {0.11f, 0.235f, 0.78f, 0.05f}, 29,
              [this] { OutsideAddresses::Open(isConsent ? ConsentPage : PolicyPage); });
    AddButton("legal.yandex_policy", {0.11f, 0.167f, 0.38f, 0.046f}, 25,
              [] { OutsideAddresses::Open(AdvertisingNetworkPolicy); });
    // The address is picked when the button is tapped, not when it is built. The choice by
    // `isConsent` must match the caption that RefreshDocument binds to this button.
    mail = AddButton("legal.mail_terms", {0.51f, 0.167f, 0.38f, 0.046f}, 25,
                     [this] { OutsideAddresses::Open(isConsent ? SupportMail : MailServiceTerms); });
}

Image& LegalDocumentWindow::AddButton(std::string_view key, Rect area, int font, TapTargets::Action action) {
    Image& face = PresentationUI::LocalizedSecondaryButton(*root, key, area.Min(), area.Max(), font);
    hits.Add(face, area, std::move(action));
    return face;
}

void LegalDocumentWindow::Show(bool consent) {
    isConsent = consent;
    root->SetActive(true);
    root->MoveToFront();
    Reload();
}

void LegalDocumentWindow::Close() {
    if (root) root->SetActive(false);
}

void LegalDocumentWindow::Tick() {
    // The limit is a squared distance, so small drifts do not cut the pages again: a change of 0.6
    // by 0.6 gives 0.72 and is ignored. After a new cut the page number is kept as far as Paint
    // can.
    if (!Visible() || SquaredLength(BodyRect().Size() - measuredSize) <= 1) return;
    Paginate();
    Paint();
}

void LegalDocumentWindow::Move(int delta) {
    // Without pages the upper bound below would be less than the lower one, which std::clamp does
    // not allow.
    if (pages.empty()) return;
    // The step is limited, not the result: on page 0 of 3 the range is 0 to 2, so -1 becomes 0; on
    // page 2 it is -2 to 0, so 1 becomes 0.
    page += std::clamp(delta, -page, PageCount() - 1 - page);
    Paint();
}

bool LegalDocumentWindow::PointerDown(Vec2 point, Vec2 size) {
    if (!Visible()) return false;
    // Card and the hit areas are fractions of the screen, so pixels are divided first: x 540 of
    // 1080 becomes 0.5.
    if (Card.Contains(point / size))
        hits.Press(point / size);
    else
        Close();
    return true;
}

bool LegalDocumentWindow::Visible() const {
    return root && root->IsActiveSelf();
}

const std::string& LegalDocumentWindow::DisplayedText() const {
    return body->Text();
}

Rect LegalDocumentWindow::BodyRect() const {
    return body->GetRect().LocalRect();
}

// The order matters: Paginate cuts the text that RefreshDocument has just stored, and Paint shows
// the result. A reload during reading goes back to the first page, as the old number means nothing
// in another text.
void LegalDocumentWindow::Reload() {
    page = 0;
    RefreshDocument();
    Paginate();
    Paint();
}

void LegalDocumentWindow::RefreshDocument() {
    heading->SetText(RidazorLocalization::Text(isConsent ? "legal.consent_heading" : "legal.policy_heading"));
    document = LegalDocuments::PlainText(isConsent ? LegalDocuments::ConsentText() : LegalDocuments::PolicyText());
    LocalizedUiText::Bind(version, isConsent ? "legal.revision_consent" : "legal.revision_policy");
    LocalizedUiText::Bind(PresentationUI::Caption(*mail), isConsent ? "legal.support" : "legal.mail_terms");
}

void LegalDocumentWindow::Paginate() {
    measuredSize = BodyRect().Size();
    // Nothing can be cut for a body that has no real size yet. The size is already noted above, so
    // Tick tries again once the body has grown.
    if (measuredSize.x < 1 || measuredSize.y < 1) return;
    // A page may use the body's height less the foot margin: of 500 units, 488 are left for text.
    pages = LegalDocuments::CutIntoPages(
        document, [this](const std::string& text) { return body->MeasureHeight(text) <= measuredSize.y - FootMargin; });
}

void LegalDocumentWindow::Paint() {
    if (pages.empty()) return;
    // A larger body can need fewer pages: index 6 becomes 4 when only 5 pages are left.
    page = std::clamp(page, 0, PageCount() - 1);
    body->SetText(pages[page]);
    position->SetText(fmt::format("{} / {}", page + 1, PageCount()));
    previous->SetColor(page > 0 ? PreviousFace : DeadEndFace);
    next->SetColor(page + 1 < PageCount() ? NextFace : DeadEndFace);
}

} // namespace ostravel
