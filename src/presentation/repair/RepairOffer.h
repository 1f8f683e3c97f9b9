#pragma once

#include "foundation/AdGamePause.h"
#include "menus/legal/LegalDocumentWindow.h"
#include "pilot/PilotFamily.h"
#include "presentation/repair/RepairOfferCard.h"

#include <optional>

namespace ostravel {

class HudMaterials;
class RepairAdverts;
class RepairSign;
class SettingsHost;
class YellowRepair;

/// The card that offers to repair the Yellow lane for an advert, and asks for consent first. The game pauses under it.
/// While the sign repairs for free, nothing that the player does opens it.
class RepairOffer : PilotFamily {
public:
    struct Needs {
        HudMaterials& materials;
        const YellowRepair& repair;
        RepairAdverts& adverts;
        SettingsHost& settings;
        RepairSign& sign;
    };

    RepairOffer(const PilotContext& context, const Needs& needs) : PilotFamily(context), with(needs) {}

    void Build();
    void Tick();

    /// Refused when no repair can be offered.
    void Open();
    void CloseRepairOffer();
    // These do nothing while it is closed.
    void RefreshRepairOffer();
    void SetRepairConsentChecked(bool value);
    /// The consent text, or else the privacy policy.
    void ShowRepairDocument(bool consent);
    void ConfirmRepairOffer();

    // In screen pixels. Each takes the event whenever the card is open.
    bool PointerDown(Vec2 point);
    bool PointerMove(Vec2 point);
    bool PointerUp(Vec2 point);
    void CancelRepairOfferPointer();
    /// Holds the press for one of the card's controls, and presses its face.
    void CaptureRepairAction(int action, Vec2 point);
    /// Where the captured press must stay; empty while none is captured.
    Rect CapturedRepairArea() const;

    bool RepairOfferOpen() const { return repairOffer && repairOffer->IsActiveSelf(); }
    bool RepairConsentChecked() const { return repairConsentChecked; }
    bool RepairDocumentOpen() const { return repairDocuments && repairDocuments->Visible(); }
    Vec2 RepairConsentScreenPoint() const { return MiddleOf(RepairOfferCard::RepairConsentArea); }
    Vec2 RepairConfirmScreenPoint() const { return MiddleOf(card.value().RepairConfirm()); }
    Vec2 RepairDismissScreenPoint() const { return MiddleOf(RepairOfferCard::RepairDismiss); }

private:
    void ShowAdvertState();
    void PressCard(Vec2 point);
    Vec2 MiddleOf(const Rect& area) const { return area.Center() * stage.ScreenSize(); }

    Needs with;
    Handle<SceneObject> repairOffer;
    std::optional<RepairOfferCard> card;
    std::optional<LegalDocumentWindow> repairDocuments;
    std::optional<AdGamePause> repairOfferPause;
    static constexpr int NoAction = -1, WatchAction = 3;

    int repairCapturedAction = NoAction; // the control that owns the current press
    Vec2 repairPointerStart;             // in pixels, where that press began
    bool repairConsentLayout = false;    // it was opened without consent, and keeps that shape until it closes
    bool repairConsentChecked = false;
};

} // namespace ostravel
