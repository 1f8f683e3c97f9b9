/*
 * Kills a saving process again and again and checks that nothing it had counted as saved is lost.
 * Each round forks a child that records bags and saves them without pause, kills it after a random
 * few milliseconds, and restarts the game in the parent to read what is on disk. The shared
 * counter tells the parent how much must have survived.
 */
#include "engine/core/SubtractiveRandom.h"
#include "engine/storage/Preferences.h"
#include "menus/LocalRidazorStats.h"
#include "soak/Trial.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace ostravel {
namespace {

constexpr int Kills = 20;
constexpr auto CountKey = "Soak.Count";

[[noreturn]] void SaveForEver(std::atomic<int>& saved) {
    for (;;) {
        LocalRidazorStats::Instance().RecordBaggage();
        const int count = static_cast<int>(LocalRidazorStats::Instance().Baggage());
        Preferences::SetInt(CountKey, count);
        Preferences::Save();
        // Counted as saved once it is on the disk; the kill may come at any moment of the writes.
        if (TestEngine::AwaitSaves().empty()) saved = count;
    }
}

} // namespace

void KillWhileSaving(int seed) {
    // Shared, so that the parent sees what the child stores; ordinary memory would be the child's
    // own copy after the fork, and the parent would go on reading 0.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& saved = *new (shared) std::atomic<int>(0);
    SubtractiveRandom random(seed);
    GameDriver game;
    const auto start = [&] { game.Restart([] {}, GameHooks({}), "Test"); };
    start();
    for (int kills = 0; kills < Kills; ++kills) {
        const pid_t player = fork();
        Require(player >= 0, "no process could be started");
        if (player == 0) SaveForEver(saved);
        usleep(random.Next(500, 8000));
        kill(player, SIGKILL);
        // Once the child is reaped, it can write nothing more while the parent reads the folder.
        waitpid(player, nullptr, 0);

        start();
        const auto bags = LocalRidazorStats::Instance().Baggage();
        // More than was counted is fine: a kill between the finished write of 8 and its count
        // leaves 8 bags with saved at 7. Only 6 or fewer would be a loss.
        Require(bags >= saved && Preferences::GetInt(CountKey) >= saved,
                fmt::format("{} were saved, and {} are left", saved.load(), bags));
        Require(game.Logs().Take(LogLevel::Warning).empty(), "a saved file was damaged");

        // What the kill cut off is cleared away by the next save.
        LocalRidazorStats::Instance().RecordBaggage();
        Preferences::Save();
        Require(TestEngine::AwaitSaves().empty(), "the save after a kill was not written");
        RequireNoTemporaries(game.GetPhone().filesDirectory);
    }
    RequireNoErrors(game);
}

} // namespace ostravel
