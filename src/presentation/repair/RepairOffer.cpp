/*
 * Runs the repair offer from opening to the request for the advert. Open pauses the game and shows
 * the card, and each Tick refreshes it from the current consent and advert state. A press on the
 * watch button is captured on the way down and confirmed on release, if it stayed on the button.
 * Confirming records consent where needed, then shows a ready advert or starts loading one. Build
 * must come before Tick and Open.
 */
#include "presentation/repair/RepairOffer.h"

#include "engine/input/Input.h"
#include "foundation/preferences/AdvertisingConsent.h"
#include "foundation/ui/RidazorPurchaseButton.h"
#include "foundation/ui/RidazorRewardedScreenGraphic.h"
#include "presentation/adverts/RepairAdverts.h"
#include "presentation/hud/HudMaterials.h"
#include "presentation/hud/Overlay.h"
#include "presentation/repair/RepairSign.h"
#include "presentation/repair/YellowRepair.h"
#include "presentation/windows/SettingsHost.h"

namespace ostravel {
namespace {

using Card = RepairOfferCard;
using Symbol = RidazorRewardedScreenGraphic;

constexpr Card::Wording Offered{"game.repair.reward", "game.repair.watch", "game.repair.not_now", Symbol::Play};
constexpr Card::Wording Loading{"game.repair.loading_ad", "game.repair.loading", "game.repair.not_now",
                                Symbol::Loading};
constexpr Card::Wording Unavailable{"game.repair.unavailable", "game.repair.retry", "game.repair.return",
                                    Symbol::Retry};

/// How far a finger may slide on the watch button, in pixels.
float PressSlop(float screenWidth) {
    // At 400 pixels wide 2.5% would be 10, so the floor of 12 holds; at 1080 it is 27.
    return std::max(12.0f, 0.025f * screenWidth);
}

} // namespace

void RepairOffer::Build() {
    repairOffer = RepairOfferOverlay.CreateCanvas(stage.Root(), stage.PilotCamera());
    card.emplace(*repairOffer, stage.ScreenSize());
    repairDocuments.emplace(*repairOffer, false);
    // Comes after the card and the documents are made, so that their graphics get the material
    // too.
    with.materials.PresentationBringForward(*repairOffer);
    repairOffer->SetActive(false);
}

void RepairOffer::Tick() {
    repairDocuments->Tick();
    // One press of back closes only the topmost layer: the document if one is open, otherwise the
    // card.
    if (RepairOfferOpen() && Input::BackPressed()) RepairDocumentOpen() ? repairDocuments->Close() : CloseRepairOffer();
    // The advert's state is polled here, so the button follows a load that ends while the card is
    // open.
    RefreshRepairOffer();
}

void RepairOffer::Open() {
    if (!with.repair.CanOfferRepair() || RepairOfferOpen() || with.adverts.IsShowing()) return;
    hold.ForgetTouch();
    with.sign.Dip();
    repairConsentChecked = false;
    // Fixed at opening, so that the card does not change shape under the finger when consent is
    // given.
    repairConsentLayout = !AdvertisingConsent::IsGranted();
    CancelRepairOfferPointer();
    // Lives exactly as long as the card is open; CloseRepairOffer resets it.
    repairOfferPause.emplace(false);
    repairOffer->SetActive(true);
    // No advert is loaded before consent. Without it, loading waits for ConfirmRepairOffer.
    if (AdvertisingConsent::IsGranted() && with.adverts.RepairAdState() == AdvertState::Idle) with.adverts.AdsPreload();
    RefreshRepairOffer();
}

void RepairOffer::CloseRepairOffer() {
    // May be called before Build or when already closed; the remaining state is cleared either
    // way.
    if (repairOffer) {
        repairDocuments->Close();
        CancelRepairOfferPointer();
        repairOffer->SetActive(false);
    }
    repairConsentChecked = false;
    repairOfferPause.reset();
    hold.taps.Forget();
}

void RepairOffer::RefreshRepairOffer() {
    if (!RepairOfferOpen()) return;
    card->Arrange(repairConsentLayout, stage.ScreenSize());
    card->ShowConsent(!AdvertisingConsent::IsGranted(), repairConsentChecked);
    ShowAdvertState();
    // A button that becomes unavailable during a press loses that press, so the release cannot
    // confirm.
    if (!card->WatchButton().Available()) CancelRepairOfferPointer();
}

void RepairOffer::ShowAdvertState() {
    // Before consent the advert's state is left out: the tick in the box alone makes the button
    // available.
    if (!AdvertisingConsent::IsGranted()) return card->SetRepairWatchPresentation(Offered, repairConsentChecked);
    switch (with.adverts.RepairAdState()) {
    case AdvertState::Ready: return card->SetRepairWatchPresentation(Offered, true);
    // Idle is shown as loading too, and neither lets the button be pressed.
    case AdvertState::Idle:
    case AdvertState::Loading: return card->SetRepairWatchPresentation(Loading, false);
    default: return card->SetRepairWatchPresentation(Unavailable, with.adverts.MayRetry());
    }
}

void RepairOffer::SetRepairConsentChecked(bool value) {
    // Once consent is granted the box has no more say, so changes to it are ignored.
    if (!RepairOfferOpen() || AdvertisingConsent::IsGranted()) return;
    repairConsentChecked = value;
    RefreshRepairOffer();
}

void RepairOffer::ShowRepairDocument(bool consent) {
    if (RepairOfferOpen()) repairDocuments->Show(consent);
}

void RepairOffer::ConfirmRepairOffer() {
    if (!RepairOfferOpen() || RepairDocumentOpen()) return;
    if (!AdvertisingConsent::IsGranted()) {
        if (!repairConsentChecked) return;
        // The tick becomes lasting consent only here, on confirming, and has to be granted before
        // the preload.
        AdvertisingConsent::Grant();
        with.adverts.AdsPreload();
    }

    // Read after the preload above, so that a load just begun is not asked for a second time.
    const AdvertState state = with.adverts.RepairAdState();
    if (state == AdvertState::Ready) {
        // Closes first, which ends this card's pause before the advert is requested. The refresh
        // at the end then does nothing.
        CloseRepairOffer();
        with.adverts.RequestYellowRepairAd();
    } else if (state == AdvertState::Idle || (state == AdvertState::Unavailable && with.adverts.MayRetry())) {
        with.adverts.AdsPreload();
    }
    RefreshRepairOffer();
}

bool RepairOffer::PointerDown(Vec2 point) {
    if (!RepairOfferOpen()) return false;
    // A new press drops whatever an earlier one had captured.
    CancelRepairOfferPointer();
    with.settings.ClaimPress();
    if (RepairDocumentOpen())
        repairDocuments->PointerDown(point, stage.ScreenSize());
    else
        PressCard(point);
    return true;
}

void RepairOffer::PressCard(Vec2 point) {
    const Vec2 at = point / stage.ScreenSize();
    // The order matters: closing is tested before the controls, and a press anywhere outside the
    // card closes it as well.
    if (Card::RepairDismiss.Contains(at) || !card->RepairCard().Contains(at))
        CloseRepairOffer();
    else if (Card::RepairConsentLink.Contains(at))
        ShowRepairDocument(true);
    else if (Card::RepairPolicyLink.Contains(at))
        ShowRepairDocument(false);
    else if (!AdvertisingConsent::IsGranted() && Card::RepairConsentArea.Contains(at))
        SetRepairConsentChecked(!repairConsentChecked);
    else if (card->RepairConfirm().Contains(at) && card->WatchButton().Available())
        CaptureRepairAction(WatchAction, point);
}

void RepairOffer::CaptureRepairAction(int action, Vec2 point) {
    repairCapturedAction = action;
    repairPointerStart = point;
    // Only the watch button waits for the release; the other controls act on the press itself.
    if (action == WatchAction) card->WatchButton().SetPressed(true);
}

Rect RepairOffer::CapturedRepairArea() const {
    return repairCapturedAction == WatchAction ? card->RepairConfirm() : Rect();
}

bool RepairOffer::PointerMove(Vec2 point) {
    if (!RepairOfferOpen()) return false;
    const Vec2 size = stage.ScreenSize();
    // Sliding off the button or too far from the start drops the press for good; coming back does
    // not restore it.
    if (repairCapturedAction != NoAction &&
        (!CapturedRepairArea().Contains(point / size) || Distance(point, repairPointerStart) > PressSlop(size.x)))
        CancelRepairOfferPointer();
    return true;
}

bool RepairOffer::PointerUp(Vec2 point) {
    // Applies the slide rules to the release point as well, so letting go outside the button
    // confirms nothing.
    if (!PointerMove(point)) return false;
    const bool confirms = repairCapturedAction == WatchAction && !RepairDocumentOpen() && with.adverts.IsAppInFront() &&
                          card->WatchButton().Available();
    // Clears the captured action, so the decision above has to be made before this.
    CancelRepairOfferPointer();
    with.settings.GiveUpPress();
    if (confirms) ConfirmRepairOffer();
    return true;
}

void RepairOffer::CancelRepairOfferPointer() {
    repairCapturedAction = NoAction;
    // The card exists only after Build, and this can be called earlier.
    if (repairOffer) card->WatchButton().SetPressed(false);
}

} // namespace ostravel
