/*
 * Shows a tour of four cards and repaints a single card for each step instead of building four.
 * Show copies the state of the heap and starts at the first card; Paint picks texts and corners
 * for the step and ends in Layout, which places the card and the pointer. Presses come in through
 * PointerDown, which maps them onto the card and calls the host's callbacks. The host is then
 * expected to call Next or Close. Positions are nested fractions: screen, safe area, card.
 */
#include "menus/tour/RidazorTourWindow.h"

#include "engine/ui/ShadowEffect.h"
#include "foundation/art/MissingArt.h"
#include "foundation/text/RidazorLocalization.h"
#include "foundation/ui/LocalizedUiRefresh.h"
#include "foundation/ui/LocalizedUiText.h"
#include "foundation/ui/PresentationUI.h"
#include "foundation/ui/TerminalButtonFeedback.h"
#include "foundation/ui/TerminalFaceGradient.h"
#include "menus/controls/WindowParts.h"
#include "menus/tour/TourPointerGraphic.h"

namespace ostravel {
namespace {

constexpr int DoubleTapStep = 2;
constexpr float FadeSeconds = 0.15f;

// In fractions of the safe area.
constexpr Rect HighCard{0.06f, 0.47f, 0.88f, 0.4f};
constexpr Rect LowCard{0.06f, 0.07f, 0.88f, 0.4f};
constexpr float PointerLeftmost = 0.17f, PointerRightmost = 0.83f;

/// The upper right corners of the texts, which make room for the picture.
struct TextCorners {
    Vec2 progress, heading, body;
};
constexpr TextCorners FullWidth{{0.88f, 0.94f}, {0.92f, 0.855f}, {0.92f, 0.7f}};
// The picture takes the card from 0.66 across and 0.63 up. The progress and heading therefore end
// at 0.64 across, while the body keeps its width and starts below the picture, at 0.6.
constexpr TextCorners BesidePicture{{0.64f, 0.94f}, {0.64f, 0.855f}, {0.92f, 0.6f}};

// The inverse of Rect::At: it turns a point in the space around the area into a fraction of the
// area. Points outside give values below 0 or above 1. The area must not have a zero side.
Vec2 FractionOf(const Rect& area, Vec2 point) {
    return (point - area.Min()) / area.Size();
}

} // namespace

// The fade is built from *root, so root has to stay declared before it in the class: members are
// initialised in that order, whatever this list says.
RidazorTourWindow::RidazorTourWindow(SceneObject& parent, std::function<void()> onNext, std::function<void()> onClose)
    : root(WindowParts::Layer(parent, "First play tour cards")), fade(*root, FadeSeconds), next(std::move(onNext)),
      close(std::move(onClose)) {
    WindowParts::Shade(*root, "Tour quiet shade", 0.55f);
    safeRoot = PresentationUI::Rect(*root, "Tour safe area");
    pointer = PresentationUI::Draw<TourPointerGraphic>(*safeRoot, "Existing free bag annotation", {0, 0}, {1, 1},
                                                       PresentationUI::Mint);
    BuildCard();
    BuildButtons();
    BuildIllustration();
    root->SetActive(false);
    // Paint stores the heading, body and progress as finished strings, so it has to run again for
    // them to follow the language.
    LocalizedUiRefresh::Attach(*root, [this] { Paint(); });
}

void RidazorTourWindow::BuildCard() {
    card = PresentationUI::Rect(*safeRoot, "Tour card");
    // Reaches 0.003 of the card past the glass on every side, which leaves a thin border showing
    // around it.
    PresentationUI::Panel(*card, "Tour edge", {-0.003f, -0.003f}, {1.003f, 1.003f}, WindowParts::EdgeColor);
    WindowParts::Glass(*card, "Tour glass", {0, 0}, {1, 1})
        .Object()
        .Add<ShadowEffect>(Color{0, 0, 0, 0.3f}, Vec2(0, -11));

    progress = WindowParts::Blank(*card, "1 / 4", {0.08f, 0.85f}, FullWidth.progress, 29, TextAlign::Left);
    progress->SetColor({0.58f, 0.77f, 0.79f, 1});
    heading = WindowParts::Blank(*card, WindowParts::NameOf("tutorial.ostravel"), {0.08f, 0.71f}, FullWidth.heading, 57,
                                 TextAlign::Left, true);
    body = WindowParts::Blank(*card, "Tour text", {0.08f, 0.275f}, FullWidth.body, 36, TextAlign::TopLeft);
    body->SetLineSpacing(1.05f);
}

void RidazorTourWindow::BuildButtons() {
    // No click handler is given here. PointerDown tests the same nextArea and closeArea that place
    // the faces, so a button moved in the header moves its touch area too.
    Image& nextFace = PresentationUI::LocalizedButton(*card, "tutorial.next", nextArea.Min(), nextArea.Max(), "Далее");
    nextFace.Object().Add<TerminalButtonFeedback>();
    nextText = PresentationUI::Caption(nextFace);

    Image& closeFace = PresentationUI::LocalizedSecondaryButton(*card, "tutorial.close", closeArea.Min(),
                                                                closeArea.Max(), 34, "Закрыть");
    closeFace.Object().Add<TerminalFaceGradient>();
    closeFace.Object().Add<TerminalButtonFeedback>();
}

void RidazorTourWindow::BuildIllustration() {
    illustration =
        PresentationUI::Rect(*card, "Illustrative bag — never a world owner", {0.66f, 0.63f}, {0.94f, 0.94f}).Object();
    const UiRect& slot = PresentationUI::Rect(*illustration, "Suitcase image slot", {0.04f, 0.16f}, {0.96f, 1});
    UiRect& picture = PresentationUI::Rect(slot, "Actual highlighted suitcase");
    picture.Object().Add<RawImage>(
        MissingArt::LoadTexture("Tour09/HighlightedSuitcase", "Tour picture", "a plain white square"));
    picture.FitInParent(1);
    PresentationUI::LocalizedLabel(*illustration, "tutorial.example", {0, 0}, {1, 0.16f}, 27)
        .SetColor({0.6f, 0.76f, 0.78f, 1});
}

void RidazorTourWindow::SetSafeArea(Rect area) {
    safeArea = area;
    safeRoot->SetAnchors(area);
    // A hidden window needs no layout now, because Show paints it and so uses the new area.
    if (Visible()) Layout();
}

// Starts again from the first card even if the tour is already open. The step and the heap's state
// must be set before Paint, which reads them.
void RidazorTourWindow::Show(const HeapState& state) {
    empty = state.isEmpty;
    repaired = state.yellowRepaired;
    hasYellow = state.yellowRemaining;
    realExample = state.hasRealExample;
    example = state.exampleScreen;
    step = 0;
    root->SetActive(true);
    Paint();
    fade.Restart();
}

// Only advances the card. A press on the button doesn't come here directly but goes to the host's
// callback, which may close the tour on the last step instead.
void RidazorTourWindow::Next() {
    if (step == LastStep) return;
    ++step;
    Paint();
}

void RidazorTourWindow::Close() {
    if (root) root->SetActive(false);
}

void RidazorTourWindow::Tick() {
    if (Visible()) fade.Tick();
}

void RidazorTourWindow::PointerDown(Vec2 point, Vec2 size) {
    if (!Visible()) return;
    // From pixels to a fraction of the screen, then of the safe area, then of the card. With a
    // full safe area, the high card and a screen of 1000 by 2000, a press at (694, 1052) lands at
    // about (0.72, 0.14), the middle of the next button.
    const Vec2 onCard = FractionOf(cardArea, FractionOf(safeArea, point / size));
    if (nextArea.Contains(onCard))
        next();
    else if (closeArea.Contains(onCard))
        close();
}

// The same path as in PointerDown, the other way round. It needs a card that Show has laid out,
// since cardArea is set only in Layout.
Vec2 RidazorTourWindow::NextScreenPoint(Vec2 size) const {
    return size * safeArea.At(cardArea.At(nextArea.Center()));
}

Vec2 RidazorTourWindow::CloseScreenPoint(Vec2 size) const {
    return size * safeArea.At(cardArea.At(closeArea.Center()));
}

const std::string& RidazorTourWindow::BodyText() const {
    return body->Text();
}

void RidazorTourWindow::Paint() {
    progress->SetText(RidazorLocalization::Format("tutorial.progress", step + 1));
    LocalizedUiText::Bind(nextText, step == LastStep ? "tutorial.play" : "tutorial.next");

    const bool showsPicture = step == DoubleTapStep && !realExample;
    illustration->SetActive(showsPicture);
    const TextCorners& corners = showsPicture ? BesidePicture : FullWidth;
    // The corners are set on every card, not just the one with the picture, so that the texts get
    // their full width back afterwards.
    progress->GetRect().SetAnchorMax(corners.progress);
    heading->GetRect().SetAnchorMax(corners.heading);
    body->GetRect().SetAnchorMax(corners.body);

    const CardKeys keys = Keys();
    heading->SetText(RidazorLocalization::Text(keys.heading));
    body->SetText(RidazorLocalization::Text(keys.body));
    Layout();
}

RidazorTourWindow::CardKeys RidazorTourWindow::Keys() const {
    if (step == 0) return {"tutorial.ostravel", "tutorial.welcome"};
    if (step == 1) return {"tutorial.pull_heading", "tutorial.pull"};
    if (step == DoubleTapStep)
        return {"tutorial.double_tap", realExample ? "tutorial.real_example" : "tutorial.card_example"};
    // The order matters: an empty heap gets the text about the finished shift even if the yellow
    // belt was repaired too.
    if (empty) return {"tutorial.shift_finished", "tutorial.finished"};
    if (repaired) return {"tutorial.yellow_belt", "tutorial.yellow_repaired"};
    return {"tutorial.yellow_belt", hasYellow ? "tutorial.repair_optional" : "tutorial.no_yellow"};
}

void RidazorTourWindow::Layout() {
    const bool pointsAtBag = step == DoubleTapStep && realExample;
    const Vec2 bag = FractionOf(safeArea, example);
    // The card keeps out of the bag's way. A bag at height 0.6 gets the low card, which ends at
    // 0.47, and one at 0.3 gets the high card, which starts there. Without a bag to point at, the
    // card stays high.
    cardArea = pointsAtBag && bag.y > HighCard.y ? LowCard : HighCard;
    card->SetAnchors(cardArea);

    pointer->Object().SetActive(pointsAtBag);
    if (!pointsAtBag) return;
    const float edge = bag.y > cardArea.YMax() ? cardArea.YMax() : cardArea.y;
    // The line leaves from the card's edge nearest the bag. Its start is clamped so that it stays
    // on the card: for a bag at 0.05 across it starts at 0.17, while its end still goes to the
    // bag.
    pointer->SetPoints({Clamp(bag.x, PointerLeftmost, PointerRightmost), edge}, bag);
}

} // namespace ostravel
