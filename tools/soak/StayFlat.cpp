#include "engine/audio/Audio.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "menus/startup/RidazorStartup.h"
#include "soak/Trial.h"
#include "support/game/Bot.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>

namespace ostravel {
namespace {

constexpr int Rounds = 50;
constexpr int WarmUpRounds = 6; // in which every cache fills
// Rounds whose middle figures are held against each other, early and late. A leak lifts the middle of ten as much as
// any one of them, and a round that happens to catch a cache filled or emptied moves it little.
constexpr int CensusRounds = 10;

struct Figure {
    std::string_view name;
    double value;
    double slack = 0;
};

int CountObjects(const std::vector<SceneObject*>& objects) {
    int count = 0;
    for (const SceneObject* object : objects) count += 1 + CountObjects(object->Children());
    return count;
}

std::vector<Figure> TakeCensus(const Graphics& graphics) {
    const auto heap = mallinfo2();
    return {
        {"objects", 1.0 * CountObjects(Scenes::AllRoots())},
        {"sequences", 1.0 * Scheduler::SequenceCount()},
        {"bodies", 1.0 * Physics::BodyCount()},
        {"textures", 1.0 * graphics.LastFrame().textures},
        {"voices", 1.0 * Audio::VoiceCount()},
        {"megabytes", static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20), 4},
    };
}

/// Each figure's median over the censuses.
std::vector<Figure> Middle(const std::vector<std::vector<Figure>>& censuses) {
    std::vector<Figure> middle = censuses.front();
    for (std::size_t i = 0; i < middle.size(); ++i) {
        std::vector<double> values(censuses.size());
        std::ranges::transform(censuses, values.begin(), [i](const auto& census) { return census[i].value; });
        std::ranges::sort(values);
        const std::size_t half = values.size() / 2;
        middle[i].value = values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
    }
    return middle;
}

/// A heap, its victory, the menu, and back to the victory.
void PlayRound(GameDriver& game, Graphics& graphics, int seed) {
    const auto watch = [&](double seconds) {
        game.RunSeconds(seconds);
        game.GetEngine().Draw(graphics);
    };
    game.RunUntilReady();
    watch(1);
    if (seed % 2 == 0) Bot(game).TapRepairSign();
    RequireVictory(game, seed);
    watch(2);
    game.Tap(TestEngine::At(0.5f, 0.067f)); // back to the menu
    watch(2);
    Require(Scenes::FindComponent<RidazorStartup>(), "the menu did not open");
    game.Tap(TestEngine::At(0.5f, 0.147f)); // Continue
    watch(20);
}

} // namespace

void StayFlat(int seed) {
    // The software rasteriser's helper threads hold some 9 MB of the frame they draw, or have let it go, as they happen
    // to be placed when the census is taken. Drawn on this thread, its memory is the same at every census.
    setenv("LP_NUM_THREADS", "0", 1);
    const Window window = Window::Offscreen();
    Graphics graphics;
    GameDriver game;
    Screen::Resize({270, 600});
    game.SetFrameRate(30);
    game.LaunchGame(seed);
    std::vector<std::vector<Figure>> early, late;
    for (int round = 1; round <= Rounds; ++round) {
        if (round > 1) game.Tap(TestEngine::At(0.5f, 0.14f)); // another pile
        PlayRound(game, graphics, seed + round);
        RequireNoErrors(game);
        game.Logs().Take(LogLevel::Info);
        if (round >= WarmUpRounds && round < WarmUpRounds + CensusRounds) early.push_back(TakeCensus(graphics));
        if (round > Rounds - CensusRounds) late.push_back(TakeCensus(graphics));
    }
    Require(game.Pilot().Finish().VictoryCount() == Rounds, "a heap was not replaced");
    const std::vector<Figure> before = Middle(early), after = Middle(late);
    for (std::size_t i = 0; i < after.size(); ++i) {
        const auto course = fmt::format("{} {:.0f} -> {:.0f}", after[i].name, before[i].value, after[i].value);
        fmt::print("    {}\n", course);
        Require(after[i].value <= before[i].value + after[i].slack, course);
    }
}

} // namespace ostravel
