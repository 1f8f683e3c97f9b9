#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Rect.h"

#include <string_view>

namespace ostravel {

class Graphic;
class Image;
class RidazorPurchaseButton;
class RidazorRewardedScreenGraphic;
class SceneObject;
class TextLabel;

/// The look of the repair offer. Areas are fractions of the screen, y up.
class RepairOfferCard {
public:
    static constexpr Rect RepairConsentArea{0.16f, 0.393f, 0.68f, 0.098f};
    static constexpr Rect RepairConsentLink{0.16f, 0.35f, 0.32f, 0.034f};
    static constexpr Rect RepairPolicyLink{0.52f, 0.35f, 0.32f, 0.034f};
    static constexpr Rect RepairDismiss{0.16f, 0.275f, 0.68f, 0.043f};

    /// What it says in one state of the advert: three text keys, and the symbol on the ticket's monitor.
    struct Wording {
        std::string_view message, action, cancel;
        int symbol;
    };

    RepairOfferCard(SceneObject& canvas, Vec2 screenSize);

    /// With the consent layout the card is taller, to make room for the tick box.
    void Arrange(bool consentLayout, Vec2 screenSize);
    void ShowConsent(bool asked, bool checked);
    void SetRepairWatchPresentation(const Wording& wording, bool available);

    Rect RepairCard() const;
    Rect RepairConfirm() const;
    RidazorPurchaseButton& WatchButton() const { return *repairWatchMotion; }

private:
    void BuildWatchButton(SceneObject& parent);
    void BuildConsentRow(SceneObject& parent);

    bool repairConsentLayout = false;
    Vec2 screen;
    Handle<Image> repairCardEdge, repairCardFace, repairOfferButton;
    Handle<TextLabel> repairOfferTitle, repairOfferMessage, repairOfferAction, repairOfferCancel;
    Handle<RidazorRewardedScreenGraphic> repairWatchGlyph;
    Handle<RidazorPurchaseButton> repairWatchMotion;
    Handle<SceneObject> repairConsentRow;
    Handle<Graphic> repairConsentTick;
};

} // namespace ostravel
