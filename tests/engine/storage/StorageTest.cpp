#include "engine/storage/FileSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "support/EngineTest.h"

namespace ostravel {
namespace {

class Storage : public EngineTest {
protected:
    FileSystem& disk = FileSystem::Disk();
    const std::filesystem::path file = GetPhone().filesDirectory / "preferences.json";
};

TEST_F(Storage, SavedPreferencesKeepTheirValuesAndTypes) {
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("whole", 1);
    Preferences::SetFloat("volume", 0.35f);
    Preferences::SetString("text", "\"Привет\"\n");
    Preferences::Save();
    Preferences::SetInt("unsaved", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.35f);
    EXPECT_EQ(Preferences::GetString("text"), "\"Привет\"\n");
    EXPECT_EQ(Preferences::GetInt("text", 9), 9);
    EXPECT_FALSE(Preferences::Has("unsaved"));
}

TEST_F(Storage, DamagedPreferencesAreSetAsideAndTheDefaultsApply) {
    disk.CreateFolder(file.parent_path());
    for (const std::string_view damaged : {"", "{\"count\": 3", "[3]", "\xff\xfe"}) {
        disk.Write(file, damaged);
        Restart();
        EXPECT_EQ(Preferences::GetInt("count", 1), 1);
        EXPECT_EQ(Logs().Take(LogLevel::Warning).size(), 1U);
        EXPECT_EQ(disk.Read(file.string() + ".damaged"), damaged);
    }
}

TEST_F(Storage, ADamagedFileThatCannotBeSetAsideIsNotSaidToBe) {
    disk.CreateFolder(file.parent_path());
    disk.Write(file, "{\"count\": 3");
    disk.CreateFolder(file.string() + ".damaged/taken"); // nothing can be renamed onto it
    Restart();
    EXPECT_EQ(Preferences::GetInt("count", 1), 1);
    EXPECT_THAT(Logs().Take(LogLevel::Warning), testing::ElementsAre(testing::HasSubstr("nor set aside")));
    EXPECT_EQ(disk.Read(file), "{\"count\": 3");
}

TEST_F(Storage, AFullDiskWarnsOnceAndLeavesTheOldFileWhole) {
    Preferences::SetInt("count", 1);
    Preferences::Save();
    std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
    Preferences::SetInt("count", 2);
    Preferences::Save();
    Preferences::Save();
    EXPECT_EQ(Logs().Take(LogLevel::Warning).size(), 1U);
    EXPECT_EQ(Preferences::GetInt("count"), 2);
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 1);
}

TEST_F(Storage, NoResourcePathLeadsOutOfThePackage) {
    AddResource("Notes/a.txt", "inside");
    Preferences::Save();
    EXPECT_EQ(Resources::LoadText("Notes/a")->text, "inside");
    EXPECT_FALSE(Resources::LoadText("../files/preferences"));
    EXPECT_FALSE(Resources::LoadText((file.parent_path() / "preferences").string()));
}

} // namespace

} // namespace ostravel
