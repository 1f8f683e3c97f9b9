#include "bench/TimedGame.h"

#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiRect.h"
#include "foundation/preferences/RidazorAppearancePreferences.h"
#include "foundation/preferences/RidazorAudioPreferences.h"
#include "menus/SettingsSwitches.h"
#include "menus/settings/TerminalWindow.h"
#include "menus/startup/RidazorStartup.h"
#include "support/game/Bot.h"

#include <thread>

namespace ostravel {
namespace {

constexpr Vec2i ScreenSize{486, 1080};
constexpr std::int32_t Seed = 1;
// Drawing every frame would take minutes: the first drags are drawn whole, and of the rest one frame in so many.
constexpr std::size_t DrawnDragFrames = 300;
constexpr int DrawInterval = 9;
constexpr double RestPatience = 60;                     // seconds
constexpr std::chrono::microseconds PhoneFrame{16'667}; // sixty a second
constexpr double MenuRise = 1;                          // seconds in which the gear waits as the menu comes up
constexpr double SavePatience = 2;                      // seconds

/// Times the physics steps for as long as it exists.
class StepTimer final : public Component {
public:
    explicit StepTimer(Samples& samples) : samples(samples) {}

    void OnStart() override { Run(Record()); }
    void OnPhysicsStep() override { watch = {}; }

private:
    Sequence Record() {
        for (;;) {
            co_await NextPhysicsStep();
            samples.Add(watch.Milliseconds());
        }
    }

    Samples& samples;
    Stopwatch watch;
};

} // namespace

void TimedGame::OpenMenu() {
    Screen::Resize(ScreenSize);
    Launch({.seed = Seed});
    Tap(At(0.5f, 0.5f));
    Draw();
}

void TimedGame::DragVolume() {
    RunSeconds(MenuRise);
    const SceneObject* gear = Scenes::FindObject("Settings");
    if (!gear) throw InvalidOperation("The menu has no settings");
    Tap(gear->Get<UiRect>()->ScreenRect().Center());
    if (!Scenes::FindComponent<RidazorStartup>()->SettingsOpen()) throw InvalidOperation("The settings did not open");

    const auto knob = [](float volume) {
        return TerminalWindow::VolumeScreenPoint(SettingsSwitches::Sound, volume, Screen::Size());
    };
    const float volume = RidazorAudioPreferences::EffectsVolume();
    phase = Phase::RealTime;
    frameDue = std::chrono::steady_clock::now();
    Press(knob(volume) - Vec2(1, 0)); // a pixel in, as the rail's far end is not its own
    DragTo(knob(0), 0.5);
    if (RidazorAudioPreferences::EffectsVolume() > 0.01f)
        throw InvalidOperation("The slider did not follow the finger");
    DragTo(knob(volume), 0.5);
    Release();
    RunSeconds(SavePatience);
    phase = Phase::Untimed;
    PressBack();
}

double TimedGame::LoadGame() {
    RidazorAppearancePreferences::SetRainEnabled(true);
    RidazorAppearancePreferences::SetRainStage(RidazorAppearancePreferences::RainStages);
    RidazorAppearancePreferences::SetThunderEnabled(true);
    RidazorAppearancePreferences::SetThunderIntensity(RidazorAppearancePreferences::ThunderIntensities);
    RunSeconds(2);
    Draw();
    const Stopwatch watch;
    Scenes::Load(GameScene);
    RunFrame();
    Draw();
    return watch.Milliseconds();
}

TimedGame::Figures TimedGame::PlayHeap() {
    phase = Phase::Filling;
    while (Pilot().Fill().FillReleasedCount() < Pilot().RemainingCount()) RunFrame();
    StepTimer& timer = SceneObject::Create("Step timer").Add<StepTimer>(figures.physicsStep);
    RunUntilReady();
    timer.Destroy();
    // Ready comes before the last bags slung back over the rim have stopped tumbling; idle means a heap at rest.
    const auto resting = [this] {
        return std::ranges::all_of(GetHeap().Remaining(), [](const PilotBag& bag) { return bag.Body->IsSleeping(); });
    };
    if (!RunUntil(resting, RestPatience)) throw InvalidOperation("The heap never came to rest");
    RunSeconds(2);

    phase = Phase::Resting;
    RunSeconds(10);

    phase = Phase::Playing;
    Bot bot(*this, Seed);
    bot.TapRepairSign();
    if (!bot.SortHeap()) throw InvalidOperation("The bot did not finish its heap");
    phase = Phase::Untimed;
    return figures;
}

void TimedGame::Step() {
    const Stopwatch watch;
    GameDriver::Step();
    if (phase == Phase::Untimed) return;
    if (phase == Phase::RealTime) {
        std::this_thread::sleep_until(frameDue += PhoneFrame);
        return;
    }
    (phase == Phase::Resting ? figures.idleLogic : figures.logic).Add(watch.Milliseconds());

    const bool timedDrag = GetHold().holdStarted && figures.dragFrame.Count() < DrawnDragFrames;
    if (!timedDrag && Time::FrameCount() % DrawInterval != 0) return;
    Draw();
    if (timedDrag) figures.dragFrame.Add(watch.Milliseconds());
    figures.drawCalls.Add(graphics.LastFrame().drawCalls);
    figures.triangles.Add(graphics.LastFrame().triangles);
}

void TimedGame::Draw() {
    GetEngine().Draw(graphics);
    graphics.ReadScreen(); // waits for the rasteriser, as showing the picture would
}

} // namespace ostravel
