#pragma once

#include "foundation/AdGamePause.h"
#include "menus/tour/RidazorTourWindow.h"
#include "presentation/windows/WindowHost.h"

#include <optional>

namespace ostravel {

class TourExamples;

/// The tour over the game. It opens by itself once on a device, while the first heap falls behind it; opened from its
/// button in the header, it pauses the game and points at a real bag.
class TourHost final : WindowHost, public TourHooks {
public:
    /// 1 once the tour has been shown on this device.
    static constexpr std::string_view TourPreferenceKey = "Ridazor.FirstPlayTour.1";

    /// The next game opens with the tour, unless it has been shown before.
    static void QueueFirstPlayTour();
    /// A start-up hook.
    static void ResetTourSession() { queuedFirstPlayTour = false; }

    TourHost(const PilotContext& context, const HeaderBar& header, PointerRouter& pointer, const RepairAdverts& adverts,
             const TourExamples& examples)
        : WindowHost(context, header, pointer, adverts), examples(examples) {}

    /// Returns its button.
    UiRect& TourBuild(SceneObject& hudCanvas);
    void TourTick() override;
    void OpenTour(bool keepArrivalMoving = false);
    void NextTourStep();
    void CloseTour();
    void TourReset() override;
    void TourDispose() override { CloseTour(); }

    bool TourPointerDown(Vec2 point) override;
    bool TourConsumesPointerMove() const override { return TourOpen() || tourPointer; }
    bool TourConsumesPointerUp() override;

    bool TourOpen() const override { return tour && tour->Visible(); }
    /// -1 without a window.
    int TourStep() const { return tour ? tour->Step() : -1; }
    /// The bag that the tour points at on this step, or none.
    PilotBag* TourExampleBag() const;
    bool TourUsesIllustration() const { return tour && tour->UsesIllustration(); }
    std::string TourBodyText() const { return tour ? tour->BodyText() : std::string(); }
    Rect TourHelpArea() const;
    /// In pixels.
    Rect TourHelpScreenArea() const;
    Vec2 TourHelpScreenPoint() const;
    Vec2 TourNextScreenPoint() const { return tour ? tour->NextScreenPoint(stage.ScreenSize()) : Vec2(); }
    Vec2 TourCloseScreenPoint() const { return tour ? tour->CloseScreenPoint(stage.ScreenSize()) : Vec2(); }

private:
    bool IsFirstTourDue() const;
    void ClaimPress();

    static inline bool queuedFirstPlayTour = false;

    const TourExamples& examples;
    std::optional<RidazorTourWindow> tour;
    std::optional<AdGamePause> tourPause;
    Handle<UiRect> tourHelp;
    Handle<PilotBag> tourExample;
    bool firstPlayTourPending = false;
    bool tourPointer = false; // also for the rest of the press that closed the tour
};

} // namespace ostravel
