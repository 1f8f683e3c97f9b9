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

/// Whatever a damaged file said, what the game took from it lies where a setting or a total can lie.
void RequireSaneValues() {
    using Appearance = RidazorAppearancePreferences;
    const auto within = [](auto value, auto least, auto most) { return value >= least && value <= most; };
    Require(within(Appearance::Theme(), RidazorTheme::Classic, RidazorTheme::Iceland) &&
                within(Appearance::RainStage(), 1, Appearance::RainStages) &&
                within(Appearance::ThunderIntensity(), 1, Appearance::ThunderIntensities) &&
                within(Appearance::RainVolume(), 0.0f, 1.0f) && within(Appearance::ThunderVolume(), 0.0f, 1.0f),
            "a damaged file left a setting out of its range");
    const LocalRidazorStats& statistics = LocalRidazorStats::Instance();
    Require(statistics.Heaps() >= 0 && statistics.Baggage() >= 0,
            fmt::format("a damaged file left {} heaps and {} bags", statistics.Heaps(), statistics.Baggage()));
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
    if (victim.packaged) return;
    RequireNoErrors(game);
    RequireSaneValues();
}

} // namespace ostravel
