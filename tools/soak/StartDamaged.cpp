#include "engine/core/SubtractiveRandom.h"
#include "engine/host/Application.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"
#include "foundation/preferences/RidazorAppearancePreferences.h"
#include "menus/LocalRidazorStats.h"
#include "soak/Toddler.h"
#include "soak/Trial.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <array>
#include <filesystem>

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
    {"ridazor-statistics.json.bak", GameDriver::GameScene, false},
    {"Localization/en/menu.json", "RidazorStartup", true},
    {"Localization/en/play.json", "LuggagePhysicsPilot", true},
    {"Prototype3D/Layouts/FeelPile01.json", GameDriver::GameScene, true},
    {"Prototype3D/Layouts/LikenessPile01.json", "LuggagePhysicsLikeness", true},
    {"Layouts/QXR_AuthoredPile_P01_v1.json", "Prototype", true},
};

/// What can stand in a data folder in place of a file: damage that a cut-off write or a bad disk leaves, and things
/// that only a hostile or careless hand puts there.
enum class Harm { Cut, Garbled, Absurd, Deep, Huge, Pipe, Endless, Folder, Loop, LinkedTemporary };

constexpr Harm PackageHarms[] = {Harm::Cut, Harm::Garbled, Harm::Absurd, Harm::Absurd, Harm::Deep, Harm::Huge};
constexpr Harm PlayerHarms[] = {Harm::Cut,  Harm::Garbled, Harm::Absurd, Harm::Absurd, Harm::Deep,           Harm::Huge,
                                Harm::Pipe, Harm::Endless, Harm::Folder, Harm::Loop,   Harm::LinkedTemporary};

/// Cuts the text short, garbles it, leaves it well-formed with one value that is absurd, nests it a million deep, or
/// pads it out to twice what any file of the game may be.
std::string Damaged(std::string text, Harm harm, SubtractiveRandom& random) {
    const std::size_t at = random.Next(static_cast<int>(text.size()));
    switch (harm) {
    case Harm::Cut: return text.substr(0, at);
    case Harm::Garbled: return text.replace(at, 1, 1, static_cast<char>(random.Next(256)));
    case Harm::Deep: return R"({"deep":)" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}";
    case Harm::Huge: return text + std::string(2 * FileSystem::SmallFileBytes, ' ');
    default: break;
    }
    const std::size_t colon = std::min(text.find(':', at), text.rfind(':'));
    const std::size_t end = text.find_first_of(",}\n", colon);
    constexpr std::array Absurd{"null", "-1", "1e30", "99999999999", "\"{9}\"", "[]", "0"};
    return text.replace(colon + 1, end - colon - 1, Absurd[random.Next(Absurd.size())]);
}

/// Puts the harm in the player's folder. Returns a file outside the folder that no save may touch.
std::filesystem::path Harmed(const std::filesystem::path& saved, Harm harm, SubtractiveRandom& random) {
    namespace fs = std::filesystem;
    FileSystem& disk = FileSystem::Disk();
    fs::path outside = saved.parent_path().parent_path() / "not-the-games";
    disk.Write(outside, "kept");
    switch (harm) {
    case Harm::Pipe: fs::remove(saved), mkfifo(saved.c_str(), 0644); break;
    case Harm::Endless: fs::remove(saved), fs::create_symlink("/dev/zero", saved); break;
    case Harm::Folder: fs::remove(saved), fs::create_directories(saved / "inside"); break;
    case Harm::Loop: fs::remove(saved), fs::create_symlink(saved.filename(), saved); break;
    case Harm::LinkedTemporary: fs::create_symlink(outside, fs::path(saved) += ".tmp"); break;
    default: disk.Write(saved, Damaged(disk.Read(saved), harm, random)); break;
    }
    return outside;
}

/// Whatever stood there, the folder holds the player's files whole, and nothing that a save left behind.
void RequireIntactFolder(const std::filesystem::path& saved, const std::filesystem::path& outside) {
    namespace fs = std::filesystem;
    FileSystem& disk = FileSystem::Disk();
    Require(disk.Read(outside) == "kept", "a save wrote through a link out of the folder");
    RequireNoTemporaries(saved.parent_path());
    for (const std::string_view ending : {"", ".bak"}) {
        const fs::path file = fs::path(saved) += ending;
        if (fs::exists(fs::symlink_status(file)))
            Require(nlohmann::json::accept(disk.ReadSmall(file)), fmt::format("{} is left damaged", file.string()));
    }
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
    // Bags come seconds apart, and each is written on its own: the second leaves a backup.
    for (int bags = 0; bags < 2; ++bags) {
        LocalRidazorStats::Instance().RecordBaggage();
        Require(TestEngine::AwaitSaves().empty(), "the files were not saved");
    }

    const auto saved = game.GetPhone().filesDirectory / victim.file;
    const Harm harm = victim.packaged ? PackageHarms[random.Next(std::size(PackageHarms))]
                                      : PlayerHarms[random.Next(std::size(PlayerHarms))];
    std::filesystem::path outside;
    if (!victim.packaged)
        outside = Harmed(saved, harm, random);
    else
        game.AddResource(victim.file, Damaged(disk.Read(Resources::Locate(victim.file, {""}).value()), harm, random));

    game.Launch({.scene = victim.scene});
    if (!Application::ExitStatus()) Toddler(game, seed).Play(400);
    if (Application::ExitStatus()) Require(!game.Logs().Take(LogLevel::Error).empty(), "the game quit without a word");
    // A damaged package may be reported; the player's own files must never get in the way.
    if (victim.packaged) return;
    RequireNoErrors(game);
    RequireSaneValues();
    // Saves once more, as a player does who plays on.
    RidazorAppearancePreferences::SetTheme(RidazorTheme::Iceland);
    LocalRidazorStats::Instance().RecordBaggage();
    Require(TestEngine::AwaitSaves().empty(), "the files were not saved after the damage");
    RequireIntactFolder(saved, outside);
}

} // namespace ostravel
