#include "engine/core/SubtractiveRandom.h"
#include "engine/host/Application.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"
#include "foundation/preferences/RidazorAppearancePreferences.h"
#include "menus/LocalRidazorStats.h"
#include "soak/Toddler.h"
#include "soak/Trial.h"

namespace ostravel {
namespace {

struct Victim {
    const char* file;
    const char* scene; // one that reads it
    bool packaged;
};

constexpr Victim Victims[] = {
    {"preferences.json", "RidazorStartup", false},
    {"ridazor-statistics.json", GameDriver::GameScene, false},
    {"Localization/en/menu.json", "RidazorStartup", true},
    {"Localization/en/play.json", "LuggagePhysicsPilot", true},
    {"Prototype3D/Layouts/FeelPile01.json", GameDriver::GameScene, true},
    {"Prototype3D/Layouts/LikenessPile01.json", "LuggagePhysicsLikeness", true},
    {"Layouts/QXR_AuthoredPile_P01_v1.json", "Prototype", true},
};

/// Cuts the text short, garbles it, or leaves it well-formed with one value that is absurd.
std::string Damaged(std::string text, SubtractiveRandom& random) {
    const std::size_t at = random.Next(static_cast<int>(text.size()));
    switch (random.Next(4)) {
    case 0: return text.substr(0, at);
    case 1: return text.replace(at, 1, 1, static_cast<char>(random.Next(256)));
    default: break;
    }
    const std::size_t colon = std::min(text.find(':', at), text.rfind(':'));
    const std::size_t end = text.find_first_of(",}\n", colon);
    constexpr std::array Absurd{"null", "-1", "1e30", "99999999999", "\"{9}\"", "[]", "0"};
    return text.replace(colon + 1, end - colon - 1, Absurd[random.Next(Absurd.size())]);
}

} // namespace

void StartDamaged(int seed) {
    const Victim& victim = Victims[seed % std::size(Victims)];
    SubtractiveRandom random(seed);
    FileSystem& disk = FileSystem::Disk();
    GameDriver game;
    game.Launch({});
    RidazorAppearancePreferences::SetTheme(RidazorTheme::Tokyo);
    RidazorAppearancePreferences::SetRainVolume(0.5f);
    for (int bags = 0; bags < 2; ++bags) LocalRidazorStats::Instance().RecordBaggage();

    if (const auto saved = game.GetPhone().filesDirectory / victim.file; !victim.packaged)
        disk.Write(saved, Damaged(disk.Read(saved), random));
    else
        game.AddResource(victim.file, Damaged(disk.Read(Resources::Locate(victim.file, {""}).value()), random));

    game.Launch({.scene = victim.scene});
    if (!Application::ExitStatus()) Toddler(game, seed).Play(400);
    if (Application::ExitStatus()) Require(!game.Logs().Take(LogLevel::Error).empty(), "the game quit without a word");
    // A damaged package may be reported; the player's own files must never get in the way.
    if (!victim.packaged) RequireNoErrors(game);
}

} // namespace ostravel
