/*
 * Builds the parts of the repair offer once and afterwards only moves, shows and rewords them. The
 * constructor leaves the layout-dependent parts with empty areas, and its closing Arrange gives
 * them their real ones. Arrange stores the layout and the screen size, and RepairCard and
 * RepairConfirm derive their areas from these on each call, so callers get the same areas that
 * were last drawn. Showing the consent row is a separate step, left to ShowConsent.
 */
#include "presentation/repair/RepairOfferCard.h"

#include "foundation/text/RidazorLocalization.h"
#include "foundation/ui/ConsentCheckGraphic.h"
#include "foundation/ui/PresentationUI.h"
#include "foundation/ui/RidazorPurchaseButton.h"
#include "foundation/ui/RidazorRewardedPerforationGraphic.h"
#include "foundation/ui/RidazorRewardedScreenGraphic.h"
#include "menus/controls/WindowParts.h"

namespace ostravel {
namespace {

using UI = PresentationUI;

struct CardLayout {
    float top;
    float buttonMiddle;
    Rect title, message;
};

constexpr CardLayout PlainLayout{0.74f, 0.48f, Rect::FromCorners({0.16f, 0.625f}, {0.84f, 0.712f}),
                                 Rect::FromCorners({0.16f, 0.574f}, {0.84f, 0.621f})};
constexpr CardLayout ConsentLayout{0.82f, 0.57f, Rect::FromCorners({0.16f, 0.722f}, {0.84f, 0.799f}),
                                   Rect::FromCorners({0.16f, 0.661f}, {0.84f, 0.708f})};

// In fractions of the screen, which on 1080 x 1920 come to 2.16 and 1.92 pixels, a rim of nearly
// even width.
constexpr Vec2 RimWidth{0.002f, 0.001f};
constexpr Vec2 TicketSize{472, 130}; // of its sprite, whose shape the button keeps
constexpr Color TicketInk{0.045f, 0.16f, 0.15f, 1};

const CardLayout& LayoutOf(bool consent) {
    return consent ? ConsentLayout : PlainLayout;
}

void AddLink(SceneObject& parent, std::string_view key, Rect area) {
    UI::LocalizedLabel(parent, key, area.Min(), area.Max(), 27).SetColor(UI::Mint);
}

} // namespace

RepairOfferCard::RepairOfferCard(SceneObject& canvas, Vec2 screenSize) {
    UI::Panel(canvas, "Modal shade", {0, 0}, {1, 1}, {0.005f, 0.015f, 0.035f, 0.74f}, false);
    repairCardEdge = UI::Panel(canvas, "Offer edge", {}, {}, {0.35f, 0.48f, 0.53f, 1});
    repairCardFace = UI::Panel(canvas, "Offer", {}, {}, UI::Ink);

    SceneObject& repairOfferContent = WindowParts::Layer(canvas, "Repair choices");
    repairOfferTitle = UI::LocalizedLabel(repairOfferContent, "game.repair.title", {}, {}, 58, true);
    repairOfferMessage = UI::Label(repairOfferContent, "", {}, {}, 30);
    repairOfferMessage->SetColor({0.7f, 0.8f, 0.85f, 1});
    BuildWatchButton(repairOfferContent);
    repairOfferCancel = UI::Label(repairOfferContent, RidazorLocalization::Text("game.repair.not_now"),
                                  RepairDismiss.Min(), RepairDismiss.Max(), 32);
    BuildConsentRow(repairOfferContent);
    AddLink(repairOfferContent, "game.repair.consent", RepairConsentLink);
    AddLink(repairOfferContent, "game.repair.policy", RepairPolicyLink);
    // Must come last, since it dereferences the edge, face, button, title and message built above.
    Arrange(false, screenSize);
}

// Anchors in here are fractions of the ticket, not of the screen, so the parts keep their places
// on it when Arrange resizes it. From left to right: monitor up to 0.22, perforation at about
// 0.265, wording from 0.3.
void RepairOfferCard::BuildWatchButton(SceneObject& parent) {
    Image& ticket = UI::Panel(parent, "Watch rewarded video", {}, {}, UI::Mint, false);
    ticket.SetSprite(RidazorRewardedScreenGraphic::ButtonSprite());
    repairWatchGlyph = UI::Draw<RidazorRewardedScreenGraphic>(ticket, "Rewarded monitor and play", {0.055f, 0.24f},
                                                              {0.22f, 0.76f}, TicketInk);
    UI::Draw<RidazorRewardedPerforationGraphic>(ticket, "Rewarded ticket perforation", {0.263f, 0.17f}, {0.267f, 0.83f},
                                                {0.19f, 0.39f, 0.35f, 0.52f});
    repairOfferAction =
        UI::Label(ticket, RidazorLocalization::Text("game.repair.watch"), {0.3f, 0.12f}, {0.965f, 0.88f}, 36, true);
    repairOfferAction->SetColor(TicketInk);

    repairOfferButton = ticket;
    repairWatchMotion = ticket.Object().Add<RidazorPurchaseButton>();
    repairWatchMotion->Initialize(ticket);
    repairWatchMotion->Glint().SetAnchorMin({0.3f, 0.948f});
}

// Box and label have fixed places inside RepairConsentArea, whose top is 0.393 + 0.098 = 0.491,
// the same as the label's. Arrange does not move them.
void RepairOfferCard::BuildConsentRow(SceneObject& parent) {
    repairConsentRow = WindowParts::Layer(parent, "Advertising consent and age");
    Image& repairConsentBox =
        UI::Panel(*repairConsentRow, "Consent checkbox", {0.16f, 0.451f}, {0.21f, 0.476f}, {0.2f, 0.33f, 0.38f, 1});
    repairConsentTick =
        UI::Draw<ConsentCheckGraphic>(repairConsentBox, "Consent tick", {0.1f, 0.1f}, {0.9f, 0.9f}, UI::Mint);
    UI::LocalizedLabel(*repairConsentRow, "legal.consent_label", {0.233f, 0.393f}, {0.84f, 0.491f}, 31)
        .SetAlignment(TextAlign::Left);
}

void RepairOfferCard::Arrange(bool consentLayout, Vec2 screenSize) {
    // Both fields must be set before the calls below, because RepairCard and RepairConfirm read
    // them; otherwise the card would get the areas of the previous layout.
    repairConsentLayout = consentLayout;
    screen = screenSize;
    repairCardEdge->GetRect().SetAnchors(WindowParts::Grown(RepairCard(), RimWidth));
    repairCardFace->GetRect().SetAnchors(RepairCard());
    repairOfferButton->GetRect().SetAnchors(RepairConfirm());
    repairOfferTitle->GetRect().SetAnchors(LayoutOf(consentLayout).title);
    repairOfferMessage->GetRect().SetAnchors(LayoutOf(consentLayout).message);
}

void RepairOfferCard::ShowConsent(bool asked, bool checked) {
    repairConsentRow->SetActive(asked);
    repairConsentTick->Object().SetActive(checked);
}

void RepairOfferCard::SetRepairWatchPresentation(const Wording& wording, bool available) {
    repairOfferMessage->SetText(RidazorLocalization::Text(wording.message));
    repairOfferAction->SetText(RidazorLocalization::Text(wording.action));
    repairOfferCancel->SetText(RidazorLocalization::Text(wording.cancel));
    repairWatchGlyph->SetState(wording.symbol);
    repairWatchMotion->SetEnabled(available);
}

// The bottom edge is shared, so only the height changes: 0.74 - 0.26 = 0.48 when plain, 0.82 -
// 0.26 = 0.56 with consent.
Rect RepairOfferCard::RepairCard() const {
    constexpr float Bottom = 0.26f;
    return {0.09f, Bottom, 0.82f, LayoutOf(repairConsentLayout).top - Bottom};
}

// Width is a fraction of the screen's width and height one of its height, so the sprite's shape
// has to be carried over through pixels. On 1080 x 1920 the button is 0.64 * 1080 = 691.2 pixels
// wide, hence 691.2 * 130 / 472 = 190.4 high, and 190.4 / 1920 = 0.099. The max prevents a
// division by zero when the screen has no height.
Rect RepairOfferCard::RepairConfirm() const {
    constexpr float Width = 0.64f;
    const float height = Width * screen.x / std::max(screen.y, 1.0f) * TicketSize.y / TicketSize.x;
    return {0.18f, LayoutOf(repairConsentLayout).buttonMiddle - height / 2, Width, height};
}

} // namespace ostravel
