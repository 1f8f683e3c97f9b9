/*
 * Builds the start menu over its backdrop, fades it in and opens the settings and appearance
 * windows from it. Show restarts the animation and locks the play and gear buttons; Tick advances
 * the animation and unlocks them once the delay has run out. TickWindows is a separate call that
 * drives both windows and places the header buttons, so the owner has to make both. The windows
 * are consulted before the menu lets itself be left.
 */
#include "menus/startup/MainMenu.h"

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "foundation/ui/PresentationUI.h"
#include "foundation/ui/RidazorHeaderLayout.h"
#include "foundation/ui/SettingsGearGraphic.h"
#include "foundation/ui/StatisticsChartGraphic.h"
#include "hall/RidazorAtmosphereBackdrop.h"
#include "menus/appearance/RidazorAppearanceGlyph.h"
#include "menus/controls/WindowParts.h"
#include "menus/startup/MenuBuilders.h"

namespace ostravel {
namespace {

constexpr float BackdropAspect = 0.44973263f;
constexpr int GearSlot = 0, AppearanceSlot = 1;

// Seconds.
constexpr float FadeIn = 0.75f;
constexpr float DelayAfterShowing = 0.3f;
constexpr float DelayAfterAppearance = 0.18f;

} // namespace

// The menu object comes first, as the title, the play button and the safe controls are built on
// it. BuildSettings must precede BuildAppearance, which ends in TickAppearance and there uses both
// the gear button and the terminal. The menu stays hidden until Show.
MainMenu::MainMenu(SceneObject& canvas, const Host& host)
    : menu(BuildBackdrop(canvas)), menuFade(menu->Add<GroupOpacity>()),
      safeArea(PresentationUI::Rect(*menu, "Safe controls")), title(*menu), playButton(*menu, host.play) {
    // A newPile callback changes two things: play is captioned as continuing, and BuildBottomRow
    // adds a button for starting afresh.
    if (host.newPile) playButton.SetCaption("menu.continue");
    BuildSettings(host);
    BuildBottomRow(host);
    BuildAppearance();
    menu->SetActive(false);
}

SceneObject& MainMenu::BuildBackdrop(SceneObject& canvas) {
    SceneObject& menu = WindowParts::Layer(canvas, "Ridazor menu");
    UiRect& frame = PresentationUI::Rect(menu, "Approved airport composition");
    frame.CoverParent(BackdropAspect);
    RawImage& picture = frame.Object().Add<RawImage>(Texture::Load("Startup01/RidazorBackground"));
    frame.Object().Add<RidazorAtmosphereBackdrop>().Initialize(picture);
    return menu;
}

/// TickAppearance puts it in its slot.
Button& MainMenu::AddHeaderButton(std::string name, std::function<void()> action) {
    // These anchors cover the whole menu and hold until the first TickAppearance, which the
    // constructor reaches through BuildAppearance.
    Button& button = MenuBuilders::AddButton(*menu, "", {0, 0}, {1, 1}, std::move(action), {});
    button.Object().SetName(std::move(name));
    return button;
}

void MainMenu::BuildSettings(const Host& host) {
    gearButton = AddHeaderButton("Settings", [this] { OpenSettings(); });
    PresentationUI::Draw<SettingsGearGraphic>(*gearButton, "Gear", {0.06f, 0.06f}, {0.94f, 0.94f}, {0.8f, 0.9f, 1, 1});
    // No onContinue is given, so the window offers Done. It is interactive and takes its taps from
    // the canvas, which is why no pointer calls are passed to it here.
    terminal.emplace(*menu, TerminalWindow::Host{.getValue = host.getSwitch, .setValue = host.setSwitch}, true);
}

void MainMenu::BuildBottomRow(const Host& host) {
    Image& statistics = PresentationUI::SecondaryButton(*safeArea, "", {0.05f, 0.037f}, {0.15f, 0.087f});
    statistics.Object().SetName("Statistics");
    statistics.Object().Add<Button>([this] { terminal->Show(TerminalWindow::Page::Statistics); });
    PresentationUI::Draw<StatisticsChartGraphic>(statistics, "Chart", {0.19f, 0.18f}, {0.81f, 0.82f},
                                                 {0.72f, 0.9f, 0.87f, 1});

    if (host.newPile) {
        Image& newPile =
            PresentationUI::LocalizedSecondaryButton(*safeArea, "menu.new_pile", {0.33f, 0.044f}, {0.67f, 0.085f}, 31);
        newPile.Object().Add<Button>(host.newPile);
    }

    RawImage& maker = PresentationUI::Icon(*safeArea, "Tollsand", {0.85f, 0.037f}, {0.95f, 0.087f});
    maker.Object().Add<Button>([this] { terminal->Show(TerminalWindow::Page::Author); });
}

void MainMenu::BuildAppearance() {
    appearanceButton = AddHeaderButton("Appearance — background and weather", [this] { OpenAppearance(); });
    PresentationUI::Draw<RidazorAppearanceGlyph>(*appearanceButton, "Cloud and moon", {0.09f, 0.09f}, {0.91f, 0.91f},
                                                 {0.78f, 0.93f, 0.92f, 1});
    // Restarts just the countdown; Tick does the rest when it runs out.
    appearance.emplace(
        *menu, [this] { menuInputDelay = DelayAfterAppearance; }, true);
    // Puts both header buttons in their slots now, so they are in place before the first
    // TickWindows.
    TickAppearance();
}

void MainMenu::Show() {
    open = true;
    menu->SetActive(true);
    ambientTime = 0;
    // Applies time 0 at once. Without it, a menu shown again would keep the opacity of its last
    // animation step until the next Tick.
    AnimatePresentation(0);
    menuInputDelay = DelayAfterShowing;
    SetButtonsInteractable(false);
}

void MainMenu::StopTakingInput() {
    open = false;
    SetButtonsInteractable(false);
}

// An open window blocks leaving. TickAppearance uses the same answer to enable the appearance
// button.
bool MainMenu::CanLeave() const {
    return TakesInput() && !terminal->Visible() && !appearance->Visible();
}

void MainMenu::OpenSettings() {
    if (TakesInput() && !appearance->Visible()) terminal->Show(TerminalWindow::Page::Settings);
}

void MainMenu::OpenAppearance() {
    if (!TakesInput() || appearance->Visible()) return;
    terminal->Close();
    appearance->Show();
}

// Moves the bottom row; the header buttons hang from the menu itself and get their place from the
// screen's own safe area in TickAppearance.
void MainMenu::SetSafeArea(Rect area) const {
    safeArea->SetAnchors(area);
}

void MainMenu::TickWindows() {
    terminal->Tick();
    TickAppearance();
}

void MainMenu::Tick() {
    // Unscaled time, so the fade and the input delay run on even when game time is slowed or
    // stopped.
    ambientTime += Time::UnscaledDelta();
    AnimatePresentation(Time::UnscaledDelta());
    if (menuInputDelay > 0) {
        menuInputDelay -= Time::UnscaledDelta();
        // Reached once per delay, in the step that takes it to zero or below; after that the outer
        // test fails.
        if (menuInputDelay <= 0) SetButtonsInteractable(true);
    }
    if (!Input::BackPressed()) return;
    // Appearance goes first. With a legal document open in the terminal, the first press closes
    // the document and the next one the window.
    if (appearance->Visible())
        appearance->Close();
    else
        terminal->Close();
}

// The appearance button is left out because TickAppearance sets it on each call, from CanLeave.
void MainMenu::SetButtonsInteractable(bool interactable) {
    gearButton->SetInteractable(interactable);
    playButton.SetInteractable(interactable);
}

void MainMenu::TickAppearance() {
    // At least one pixel each way, so a screen that reports no size yet doesn't cause a division
    // by zero.
    const Vec2 size = glm::max(Screen::Size(), Vec2(1));
    // From pixels to fractions: on a screen 2000 high, a safe area that ends at 1900 gives an
    // upper edge of 0.95. It is worked out on each call, so the buttons follow a rotation or
    // resize.
    const Rect safe = Rect::FromCorners(Screen::SafeArea().Min() / size, Screen::SafeArea().Max() / size);
    gearButton->Object().Get<UiRect>()->SetAnchors(RidazorHeaderLayout::Area(GearSlot, size, safe));
    appearanceButton->Object().Get<UiRect>()->SetAnchors(RidazorHeaderLayout::Area(AppearanceSlot, size, safe));
    appearanceButton->SetInteractable(CanLeave());
    appearance->SetSafeArea(safe);
    appearance->Tick();
}

void MainMenu::AnimatePresentation(float delta) {
    // The buttons unlock before the fade is over: after 0.3 of 0.75 seconds the ratio is 0.4,
    // which a standard smoothstep turns into an opacity of about 0.35.
    SetAlpha(SmoothStep(ambientTime / FadeIn));
    title.Animate(ambientTime);
    playButton.Animate(ambientTime, delta);
}

} // namespace ostravel
