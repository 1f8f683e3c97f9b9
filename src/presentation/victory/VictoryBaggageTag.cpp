/*
 * Runs the victory screen: a title stamped in two beats, bouncing bags behind it, and the buttons.
 * Show notes the time, and Animate works out the whole look from the time passed since, so no
 * frame depends on the one before; just the beat counter remembers which stamps were reported.
 * There are two clocks: shownAt leads the fade-in and the buttons, stampedAt the beats, which lets
 * Replay repeat the stamps alone. Initialize must come before Show, since it builds what the other
 * methods move, and it ends with everything hidden.
 */
#include "presentation/victory/VictoryBaggageTag.h"

#include "engine/render/Shader.h"
#include "engine/ui/GroupOpacity.h"
#include "engine/ui/OutlineEffect.h"
#include "foundation/AdGamePause.h"
#include "foundation/ui/LocalizedUiText.h"
#include "foundation/ui/PresentationUI.h"
#include "presentation/hud/Overlay.h"

namespace ostravel {
namespace {

constexpr Color DimColor{0.012f, 0.025f, 0.052f, 0.12f};

constexpr float TitleAt = 0.25f, TitleFade = 0.4f;
constexpr float FirstBeatAt = 0.42f, SecondBeatAt = 0.85f;
constexpr float ButtonAt = 0.75f, ButtonFade = 0.2f;
constexpr float ButtonsReactAt = 0.95f; // so that the tap that sent the last bag starts no new heap
constexpr float ReplayGap = 1.2f;
// The first stamp then falls 0.08 seconds after the tap and the second 0.51.
constexpr float ReplayFrom = 0.34f; // just before the first beat

struct TitleLine {
    const char* objectName;
    std::string_view key;
    float y; // from the title's middle
    Vec2 size;
    int fontSize;
    bool heading;
    Color color;
};

// clang-format off
constexpr TitleLine Heading    {"БАТРАЧКА ОТПАХАНА",               "victory.shift_done",     98, { 960,  55},  39, false, {0.87f, 0.96f, 0.96f, 1}};
constexpr TitleLine Exclamation{"Пукча Бугупча!",                  "victory.exclamation",    17, {1010, 138}, 105, true,  {0.78f, 0.98f, 0.9f, 1}};
// Draws nothing and binds no text, but gives AnimateTitle the object it moves on the second beat.
constexpr TitleLine SecondBeat {"",                                "",                        0, {   1,   1},   1, true,  Color::Clear};
constexpr TitleLine Footnote   {"Работяги получили свои чемоданы", "victory.bags_returned", -75, { 990,  65},  36, false, {0.82f, 0.9f, 0.92f, 1}};
// clang-format on

TextLabel& AddLine(UiRect& title, const TitleLine& line) {
    TextLabel& label = PresentationUI::Label(title, line.objectName, {}, {}, line.fontSize, line.heading);
    label.GetRect().Pin({0.5f, 0.5f}, line.size);
    label.GetRect().SetOffset({0, line.y});
    label.SetColor(line.color);
    label.SetWraps(false);
    label.Object().Add<OutlineEffect>(Color{0.004f, 0.012f, 0.03f, 0.98f}, Vec2(2, -2));
    if (!line.key.empty()) LocalizedUiText::Bind(label, line.key);
    return label;
}

/// The shudder that long after a stamp.
float Pulse(float seconds) {
    // Jumps to 1 at the stamp, then swings about every 0.3 seconds, and is down to about 0.07
    // after the first full swing.
    return seconds < 0 ? 0 : std::cos(21 * seconds) * std::exp(-9 * seconds);
}

} // namespace

void VictoryBaggageTag::Initialize(Camera& camera, Actions callbacks,
                                   BaggageCelebration::MaterialFactory materialFactory) {
    actions = std::move(callbacks);
    canvasRoot = VictoryOverlay.CreateCanvas(Object(), camera);
    dim = PresentationUI::Panel(*canvasRoot, "Quiet airport backdrop", {0, 0}, {1, 1}, DimColor, false);
    celebration = Object().Add<BaggageCelebration>();
    celebration->Initialize(*canvasRoot, std::move(materialFactory));
    BuildTitle();
    BuildButtons();
    const MaterialRef overlayMaterial =
        Overlay::FrontMaterial(Shader::DefaultCanvas(), "Victory above world receivers");
    PresentationUI::SetMaterial(*canvasRoot, overlayMaterial);
    Hide();
}

void VictoryBaggageTag::BuildTitle() {
    tagRect = PresentationUI::Rect(*canvasRoot, "Shift celebration title");
    tagRect->Pin({0.5f, 0.81f}, {1020, 255});
    fade = tagRect->Object().Add<GroupOpacity>();
    // The small lines lie across the white airliner in the window, and could not be read without it.
    PresentationUI::Panel(*tagRect, "Title glass", {0.1f, 0}, {0.9f, 1.08f}, PresentationUI::Ink.WithAlpha(0.93f));
    AddLine(*tagRect, Heading);
    first = AddLine(*tagRect, Exclamation);
    second = AddLine(*tagRect, SecondBeat);
    AddLine(*tagRect, Footnote);
}

void VictoryBaggageTag::BuildButtons() {
    button = PresentationUI::LocalizedButton(*canvasRoot, "victory.another_pile", {0.17f, 0.108f}, {0.83f, 0.173f},
                                             "Ещё одну кучу")
                 .GetRect();
    buttonFade = button->Object().Add<GroupOpacity>();
    menuButton = PresentationUI::LocalizedSecondaryButton(*canvasRoot, "menu.back_to_menu", {0.27f, 0.042f},
                                                          {0.73f, 0.093f}, 34, "В меню")
                     .GetRect();
}

void VictoryBaggageTag::Show(int cycle) {
    celebrationSeed = cycle;
    visible = true;
    beat = 0;
    // Both clocks start together; Replay moves just the second.
    shownAt = stampedAt = AdGamePause::UnscaledTime();
    canvasRoot->SetActive(true);
    celebration->Play(cycle);
    // Posed at once, so that the canvas does not appear with the look it had when last hidden.
    Animate();
}

// The handles are checked because this may run before Initialize has made them.
void VictoryBaggageTag::Hide() {
    visible = false;
    if (celebration) celebration->Stop();
    if (canvasRoot) canvasRoot->SetActive(false);
}

void VictoryBaggageTag::OnFrame() {
    if (visible) Animate();
}

void VictoryBaggageTag::Animate() {
    const float now = AdGamePause::UnscaledTime();
    const float shownFor = now - shownAt;
    // Starts at 0.25 seconds, is half way at 0.45 and complete at 0.65.
    const float arrived = SmoothStep((shownFor - TitleAt) / TitleFade);
    dim->SetColor(DimColor.WithAlpha(DimColor.a * arrived));
    AnimateTitle(arrived, now - stampedAt);
    Beat(now - stampedAt);
    // Complete at 0.95 seconds, just when PointerDown begins to accept the buttons.
    buttonFade->SetAlpha(SmoothStep((shownFor - ButtonAt) / ButtonFade));
    // The button breathes by 0.9 percent, about once in 3.1 seconds, and a replay does not disturb
    // it.
    button->Object().SetLocalScale(1 + 0.009f * std::sin(2 * shownFor));
}

void VictoryBaggageTag::AnimateTitle(float arrived, float sinceStamp) {
    const float firstPulse = Pulse(sinceStamp - FirstBeatAt);
    const float secondPulse = Pulse(sinceStamp - SecondBeatAt);
    const float squash = firstPulse + secondPulse;
    fade->SetAlpha(arrived);
    // The title comes down from 48 units above its place, and each stamp knocks it down by up to 9
    // more.
    tagRect->SetOffset({0, 48 * (1 - arrived) - 9 * squash});
    // The two stamps tilt the title in opposite directions, by up to 0.8 degrees.
    tagRect->Object().SetLocalRotation(Euler(0, 0, 0.8f * (secondPulse - firstPulse) - 3 * (1 - arrived)));
    tagRect->Object().SetLocalScale({1 + 0.012f * squash, 1 - 0.02f * squash, 1});

    // Hidden until its stamp, and so hidden again for a moment when a replay winds the clock back.
    first->Object().SetActive(sinceStamp >= FirstBeatAt);
    first->Object().SetLocalScale(1 + 0.085f * firstPulse);
    second->Object().SetActive(sinceStamp >= SecondBeatAt);
    second->Object().SetLocalScale(1 + 0.075f * secondPulse);
}

void VictoryBaggageTag::Beat(float sinceStamp) {
    // A long frame can pass both beats at once; the loop then reports each in turn, with true for
    // the second. The counter is raised before the callback runs.
    const int due = sinceStamp >= SecondBeatAt ? 2 : sinceStamp >= FirstBeatAt ? 1 : 0;
    while (beat < due) actions.stamp(++beat == 2);
}

bool VictoryBaggageTag::PointerDown(Vec2 point) {
    if (!visible) return false;
    const float now = AdGamePause::UnscaledTime();
    const bool buttonsReact = now - shownAt >= ButtonsReactAt;
    if (buttonsReact && menuButton->ContainsScreenPoint(point)) {
        // The menu action may be left empty. The next and stamp actions are called unchecked and
        // must be set.
        if (actions.menu) actions.menu();
    } else if (buttonsReact && button->ContainsScreenPoint(point)) {
        actions.next();
    } else if (tagRect->ContainsScreenPoint(point) && now - lastReplay > ReplayGap) {
        // The title answers even before the buttons do, but not again until ReplayGap has passed.
        Replay();
    }
    // While the screen is visible it claims the tap, even one that hit nothing.
    return true;
}

void VictoryBaggageTag::Replay() {
    lastReplay = AdGamePause::UnscaledTime();
    // Placed in the past, so the stamps start over near the first beat. With shownAt untouched,
    // title and buttons do not fade in again.
    stampedAt = lastReplay - ReplayFrom;
    beat = 0;
    // The seed is raised first, so each replay uses a new one; Play itself ends the run still
    // going.
    celebration->Play(++celebrationSeed);
}

Vec2 VictoryBaggageTag::ContinueScreenPoint() const {
    // A tap here calls the next action once the buttons react.
    return button->ScreenRect().Center();
}

} // namespace ostravel
