/*
 * Builds the page once and leaves all that depends on the consent to Refresh, which asks
 * AdvertisingConsent anew and keeps no copy of the answer. Withdraw revokes the consent and then
 * refreshes, so the status and the button follow at once. The document buttons only pass a bool to
 * `showDocument`.
 */
#include "menus/settings/PrivacyPage.h"

#include "engine/ui/Button.h"
#include "foundation/preferences/AdvertisingConsent.h"
#include "foundation/text/RidazorLocalization.h"
#include "foundation/ui/PresentationUI.h"
#include "menus/OutsideAddresses.h"
#include "menus/controls/WindowParts.h"

namespace ostravel {
namespace {

constexpr Color NoConsentText{0.7f, 0.82f, 0.85f, 1};
constexpr Color WithdrawFace{0.085f, 0.18f, 0.25f, 1};
constexpr Color NothingToWithdrawFace{0.055f, 0.12f, 0.17f, 1};

} // namespace

PrivacyPage::PrivacyPage(const Frame& frame, const std::function<void(bool)>& showDocument)
    : TerminalPage(frame, "Privacy page") {
    AddHeading("menu.privacy", 44);
    privacyStatus =
        WindowParts::Blank(Root(), "Consent status", {0.13f, 0.702f}, {0.87f, 0.769f}, 34, TextAlign::Center);
    // `showDocument` is captured by value, since the reference may be gone by the time the button
    // is tapped.
    AddAction("menu.privacy_policy", {0.13f, 0.618f, 0.74f, 0.061f}, 31, [showDocument] { showDocument(false); });
    AddAction("menu.advertising_consent", {0.13f, 0.542f, 0.74f, 0.061f}, 31, [showDocument] { showDocument(true); });
    withdrawButton = AddAction("menu.withdraw_consent", {0.13f, 0.447f, 0.74f, 0.063f}, 34, [this] { Withdraw(); });
    AddText("menu.withdraw_explanation", {0.14f, 0.329f}, {0.86f, 0.432f}, 30).SetColor(NoteColor);
    AddAction("menu.contact_developer", {0.13f, 0.264f, 0.74f, 0.06f}, 31,
              [] { OutsideAddresses::Open(OutsideAddress::SupportMail); });
    AddBack(frame);
}

// Has to run before the page is first seen, because the status label is built without a text.
void PrivacyPage::Refresh() {
    const bool granted = AdvertisingConsent::IsGranted();
    privacyStatus->SetText(RidazorLocalization::Text(granted ? "menu.ads_allowed" : "menu.ads_disabled"));
    privacyStatus->SetColor(granted ? PresentationUI::Mint : NoConsentText);
    withdrawButton->SetColor(granted ? WithdrawFace : NothingToWithdrawFace);
    // TapTargets makes a Button only in an interactive window, so there may be none; the dimmer
    // face set above shows the state in either case.
    if (Button* button = withdrawButton->Object().Get<Button>()) button->SetInteractable(granted);
}

void PrivacyPage::Withdraw() {
    AdvertisingConsent::Revoke();
    Refresh();
}

} // namespace ostravel
