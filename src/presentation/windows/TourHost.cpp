/*
 * Decides when the tour opens, and leads it through its steps. A first tour is queued before the
 * game is built, taken over by TourBuild, and opened by the tick once bags are seen arriving; it
 * leaves the game running. One opened from the header pauses the game and looks for a real bag to
 * show. A flag claims the press that opens or closes the tour until its release.
 */
#include "presentation/windows/TourHost.h"

#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "foundation/ui/PresentationUI.h"
#include "presentation/hud/HeaderBar.h"
#include "presentation/hud/Overlay.h"
#include "presentation/windows/TourExamples.h"

namespace ostravel {
namespace {

constexpr int Slot = HeaderBar::HelpSlot;
constexpr int DoubleTapStep = 2;

bool IsYellow(const PilotBag& bag) {
    return bag.Color == BagColorId::Yellow;
}

} // namespace

void TourHost::QueueFirstPlayTour() {
    // Any stored value but 0 means that the tour has been shown.
    queuedFirstPlayTour = Preferences::GetInt(TourPreferenceKey) == 0;
}

UiRect& TourHost::TourBuild(SceneObject& hudCanvas) {
    // Takes the request and clears it, so that a game built later does not inherit it.
    firstPlayTourPending = std::exchange(queuedFirstPlayTour, false);
    tourHelp = header.AddButton(hudCanvas, Slot, "How to play — question mark", "Help frame");
    PresentationUI::Label(*tourHelp, "?", {0, 0}, {1, 1}, 51, true).SetColor(HeaderBar::SymbolColor);

    SceneObject& canvas = TourOverlay.CreateCanvas(stage.Root(), stage.PilotCamera());
    tour.emplace(
        canvas, [this] { NextTourStep(); }, [this] { CloseTour(); });
    const MaterialRef tourOverlayMaterial = Overlay::DepthIndependentMaterial("Tour depth-independent overlay");
    PresentationUI::SetMaterial(canvas, tourOverlayMaterial);
    return *tourHelp;
}

void TourHost::TourTick() {
    if (!tour) return;
    tourHelp->SetAnchors(TourHelpArea());
    tour->SetSafeArea(header.TourSafeArea());
    // In this order, or the key that closed the settings would also close the tour that was waiting for them.
    if (Input::BackPressed()) CloseTour();
    // Asked on each tick, so a tour that has to wait for the settings or a pause opens when they
    // are gone.
    if (IsFirstTourDue()) OpenTour(true);
    if (tour->Visible()) tour->Tick();
}

bool TourHost::IsFirstTourDue() const {
    // The scan for visible bags comes last, and is skipped while any simpler condition fails.
    return firstPlayTourPending && heap.directInputInitialized && !heap.bags.empty() && !heap.IsBusy &&
           !presentation.settings->SettingsOpen() && !AdGamePause::Active() && examples.FirstTourArrivalVisible();
}

void TourHost::OpenTour(bool keepArrivalMoving) {
    // Leaves a pending first tour pending, so the tick tries again.
    if (!tour || !MayOpen()) return;
    MakeWay();
    ClaimPress();
    // Without a pause the heap goes on falling, which is why CloseTour has to look at the window
    // as well as at the pause.
    if (!keepArrivalMoving) tourPause.emplace(false);

    const Rect safeArea = header.TourSafeArea();
    // No example is sought during the arrival, since the bags are still moving and a point found
    // now would soon be wrong.
    const auto example = keepArrivalMoving ? TourExamples::Example() : examples.FindTourExample(safeArea);
    tourExample = example.bag;
    tour->SetSafeArea(safeArea);
    tour->Show({.isEmpty = heap.RemainingCount == 0,
                .yellowRepaired = heap.IsYellowOperational(),
                .yellowRemaining = std::ranges::any_of(heap.Remaining(), IsYellow),
                .hasRealExample = static_cast<bool>(tourExample),
                .exampleScreen = example.point});

    // Cleared by any opening, so a player who presses the button first does not get the tour a
    // second time.
    firstPlayTourPending = false;
    // Stored on showing and not on closing, so a game that ends in the middle of the tour does not
    // show it again.
    Preferences::SetInt(TourPreferenceKey, 1);
    Preferences::Save();
}

void TourHost::NextTourStep() {
    if (!TourOpen()) return;
    ClaimPress();
    tour->Step() == RidazorTourWindow::LastStep ? CloseTour() : tour->Next();
}

void TourHost::CloseTour() {
    // Before the build, or when the tour is already closed, there is nothing to undo and no press
    // to claim.
    if (!TourOpen() && !tourPause) return;
    tour->Close();
    tourExample = nullptr;
    tourPause.reset();
    ClaimPress();
}

void TourHost::TourReset() {
    CloseTour();
    // After the close, which may have claimed the press.
    tourPointer = false;
}

bool TourHost::TourPointerDown(Vec2 point) {
    if (TourOpen()) {
        ClaimPress();
        tour->PointerDown(point, stage.ScreenSize());
        return true;
    }
    // Drops a claim whose release never came, so that the new press is judged afresh.
    tourPointer = false;
    if (PressesButton(Slot, point)) OpenTour();
    return TourOpen();
}

bool TourHost::TourConsumesPointerUp() {
    // The same test as for a move, made before the flag is cleared: the release still belongs to
    // the tour, and the next press does not.
    if (!TourConsumesPointerMove()) return false;
    hold.taps.Forget();
    tourPointer = false;
    return true;
}

PilotBag* TourHost::TourExampleBag() const {
    // On step 2 this is the example, or null if none was found; on step 1 it is null even when
    // there is one.
    return TourOpen() && TourStep() == DoubleTapStep ? tourExample.Get() : nullptr;
}

Rect TourHost::TourHelpArea() const {
    return header.HeaderArea(Slot);
}

Rect TourHost::TourHelpScreenArea() const {
    return header.ScreenArea(Slot);
}

Vec2 TourHost::TourHelpScreenPoint() const {
    return header.ScreenPoint(Slot);
}

void TourHost::ClaimPress() {
    hold.taps.Forget();
    tourPointer = true;
}

} // namespace ostravel
