/*
 * Builds two lines of text and a divider under one root, then poses them from the time alone.
 * Animate keeps no state between calls, so the order and spacing of calls do not matter. Fade and
 * rise act on the root and carry all three parts together, while the shimmer recolours the large
 * line only.
 */
#include "menus/startup/MenuTitle.h"

#include "engine/ui/GroupOpacity.h"
#include "engine/ui/ShadowEffect.h"
#include "foundation/ui/PresentationUI.h"
#include "foundation/ui/StartupTitleTreatment.h"
#include "menus/startup/MenuBuilders.h"

namespace ostravel {
namespace {

constexpr float FadeDelay = 0.13f, FadeSeconds = 0.72f;
constexpr float Rise = 15; // canvas units
constexpr float ShimmerSeconds = 7;
constexpr float DimmestShade = 0.94f;

void AddSmallTitle(UiRect& block) {
    TextLabel& smallTitle = MenuBuilders::Label(block, "OSTRAVEL", {0, 0.64f}, {1, 1}, 66, {0.824f, 0.867f, 1, 1});
    smallTitle.SetFont(Font::Load("Startup02/exo2-400"));
    smallTitle.SetWraps(false);
    auto& treatment = smallTitle.Object().Add<StartupTitleTreatment>();
    treatment.tracking = 19;
    treatment.top = treatment.bottom = Color::White;
}

TextLabel& AddLargeTitle(UiRect& block) {
    TextLabel& title = MenuBuilders::Label(block, "RIDAZOR", {0, 0.1f}, {1, 0.74f}, 175, Color::White);
    title.SetFont(PresentationUI::Font(true));
    title.SetWraps(false);
    title.SetCutsLines(false);
    title.Object().Add<StartupTitleTreatment>().tracking = 0.9f;
    title.Object().Add<ShadowEffect>(Color{0.53f, 0.73f, 1, 0.24f}, Vec2(0, -3));
    return title;
}

} // namespace

MenuTitle::MenuTitle(SceneObject& menu)
    : titleRoot(PresentationUI::Rect(menu, "Approved title C — quiet neon", {0.07f, 0.736f}, {0.93f, 0.863f})),
      titleFade(titleRoot->Object().Add<GroupOpacity>()) {
    AddSmallTitle(*titleRoot);
    largeTitle = AddLargeTitle(*titleRoot);
    PresentationUI::Draw<Image>(*titleRoot, "Warm divider", {0.43f, 0.035f}, {0.57f, 0.042f},
                                {0.933f, 0.867f, 0.659f, 1});
}

void MenuTitle::Animate(float time) const {
    // The entrance runs from 0.13 s to 0.85 s; halfway, at 0.49 s, `shown` is 0.5.
    const float shown = SmoothStep((time - FadeDelay) / FadeSeconds);
    titleFade->SetAlpha(shown);
    // The offset starts at -15 units, is -7.5 halfway, and ends at 0, the place set by the
    // anchors.
    titleRoot->SetOffset({0, Rise * (shown - 1)});

    // Breath is 0 at time 0 and 1 at 3.5 s, so the shade goes from 0.94 to full white and is back
    // at 7 s.
    const float shade = Lerp(DimmestShade, 1, MenuBuilders::Breath(time, ShimmerSeconds));
    largeTitle->SetColor({shade, shade, shade, 1});
}

} // namespace ostravel
