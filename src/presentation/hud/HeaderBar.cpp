/*
 * Turns the header layout into areas for drawing and for touch. HeaderArea, in fractions of the
 * screen, is the source for the pixel areas, the hit test and the button frames, so what is drawn
 * and what reacts stay together. The layout gets the safe area anew on each call.
 */
#include "presentation/hud/HeaderBar.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "foundation/ui/PresentationUI.h"
#include "foundation/ui/RidazorHeaderLayout.h"
#include "pilot/stage/PilotStage.h"

namespace ostravel {

Rect HeaderBar::TourSafeArea() const {
    if (stage.PilotCamera().Settings().target) return {0, 0, 1, 1};
    const Rect safe = Screen::SafeArea();
    // On a screen 2000 pixels high, a safe area that ends at 1900 gives an upper edge of 0.95.
    return Rect::FromCorners(safe.Min() / Screen::Size(), safe.Max() / Screen::Size());
}

Rect HeaderBar::HeaderArea(int slot) const {
    return RidazorHeaderLayout::GameplayArea(slot, stage.ScreenSize(), TourSafeArea());
}

Rect HeaderBar::CounterArea() const {
    return RidazorHeaderLayout::CounterArea(stage.ScreenSize(), TourSafeArea());
}

Rect HeaderBar::ScreenArea(int slot) const {
    const Rect area = HeaderArea(slot);
    return Rect::FromCorners(area.Min() * stage.ScreenSize(), area.Max() * stage.ScreenSize());
}

Vec2 HeaderBar::ScreenPoint(int slot) const {
    return ScreenArea(slot).Center();
}

bool HeaderBar::Hits(int slot, Vec2 screenPoint) const {
    return HeaderArea(slot).Contains(screenPoint / stage.ScreenSize());
}

UiRect& HeaderBar::AddButton(SceneObject& canvas, int slot, std::string name, std::string frameName) const {
    const Rect area = HeaderArea(slot);
    UiRect& button = PresentationUI::Rect(canvas, std::move(name), area.Min(), area.Max());
    // The frame fills the middle 84% of the area each way, while Hits takes the whole area, so a
    // touch just beside the frame still counts.
    PresentationUI::Panel(button, std::move(frameName), {0.08f, 0.08f}, {0.92f, 0.92f}, {0.06f, 0.14f, 0.21f, 0.94f});
    return button;
}

} // namespace ostravel
