/*
 * Checks that preferences survive restarts, damage, a full disk, missing permissions and a second
 * copy of the game, and that JSON and resource paths keep to their limits. A typical test lays out
 * a file, restarts the engine so that it is read afresh, then compares values, warnings and the
 * files left in the folder. Save does not promise that the file is written on return, so tests
 * call AwaitSaves, which returns the names of what could not be saved, before they look at the
 * disk.
 */
#include "engine/storage/FileSystem.h"
#include "engine/storage/ParseJson.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "support/EngineTest.h"
#include "support/FilesIn.h"
#include "support/OrdinaryUser.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>

namespace ostravel {
namespace {

/// While it lives, no file can grow past a few bytes, as on a full disk.
class FullDisk {
public:
    // Lowers only the soft limit, which the destructor can raise again without special rights. The
    // limit holds for the whole process, so anything else that writes a file in this time fails as
    // well.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // By default this signal ends the process.
        signal(SIGXFSZ, SIG_IGN); // the write fails instead
        rlimit full = before;
        full.rlim_cur = 4;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

class Storage : public EngineTest {
protected:
    FileSystem& disk = FileSystem::Disk();
    const TemporaryFolder folder;
    const std::filesystem::path file = GetPhone().filesDirectory / "preferences.json";
};

TEST_F(Storage, SavedPreferencesKeepTheirValuesAndTypes) {
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("whole", 1);
    Preferences::SetFloat("volume", 0.35f);
    Preferences::SetString("text", "\"Привет\"\n");
    Preferences::Save();
    // No save follows this value, so the restart must lose it.
    Preferences::SetInt("unsaved", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.35f);
    EXPECT_EQ(Preferences::GetString("text"), "\"Привет\"\n");
    // A value of another type counts as missing and gives the default passed in.
    EXPECT_EQ(Preferences::GetInt("text", 9), 9);
    EXPECT_FALSE(Preferences::Has("unsaved"));
}

TEST_F(Storage, DamagedPreferencesAreSetAsideAndTheDefaultsApply) {
    disk.CreateFolder(file.parent_path());
    // Nothing at all, an object cut short, valid JSON that is no object, and bytes that are not
    // UTF-8.
    for (const std::string_view damaged : {"", "{\"count\": 3", "[3]", "\xff\xfe"}) {
        disk.Write(file, damaged);
        Restart();
        EXPECT_EQ(Preferences::GetInt("count", 1), 1);
        EXPECT_EQ(Logs().Take(LogLevel::Warning).size(), 1U);
        // The bytes are kept exactly, and each round replaces the damaged copy of the one before.
        EXPECT_EQ(disk.Read(file.string() + ".damaged"), damaged);
    }
}

TEST_F(Storage, ADamagedFileThatCannotBeSetAsideIsNotSaidToBe) {
    // A name so long that no longer one can be made beside it.
    const auto longest = file.parent_path() / std::string(250, 'p');
    disk.CreateFolder(file.parent_path());
    disk.Write(longest, "{\"count\": 3");
    // Names are commonly limited to 255 bytes: 250 fit, but ".damaged" would make 258. The file
    // therefore stays where it is, and the second opening finds and reports it again.
    Preferences::Open(longest);
    Preferences::Open(longest);
    EXPECT_EQ(Preferences::GetInt("count", 1), 1);
    EXPECT_THAT(Logs().Take(LogLevel::Warning),
                testing::ElementsAre(testing::HasSubstr("nor set aside"), testing::HasSubstr("nor set aside")));
    EXPECT_EQ(disk.Read(longest), "{\"count\": 3");
}

TEST_F(Storage, ANewDamageIsSetAsideBesideAnOlderOneThatCannotMakeWay) {
    // Both names are taken by folders with something inside: the preferences themselves count as
    // damaged, and the usual name for setting them aside cannot simply be replaced.
    disk.CreateFolder(file.string() + ".damaged/older");
    disk.CreateFolder(file / "inside");
    Restart();
    EXPECT_THAT(Logs().Take(LogLevel::Warning), testing::ElementsAre(testing::HasSubstr("set aside as")));
    Preferences::SetInt("count", 2);
    Preferences::Save();
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 2);
    EXPECT_THAT(Logs().Take(LogLevel::Warning), testing::IsEmpty());
    // The new preferences, the older folder and the one set aside beside it.
    EXPECT_EQ(FilesIn(file.parent_path()).size(), 3U);
}

TEST_F(Storage, AFullDiskWarnsOnceAndLeavesTheOldFileWhole) {
    Preferences::SetInt("count", 1);
    Preferences::Save();
    EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
    {
        const FullDisk full;
        Preferences::SetInt("count", 2);
        Preferences::Save();
        // The second failure must not warn again, though the save is still reported as undone.
        Preferences::Save();
        EXPECT_THAT(AwaitSaves(), testing::ElementsAre("the preferences count"));
        // The old content is complete, so the failed write cannot have gone into the file itself.
        EXPECT_EQ(disk.Read(file), "{\n  \"count\": 1\n}");
    }
    EXPECT_EQ(Logs().Take(LogLevel::Warning).size(), 1U);
    EXPECT_EQ(Preferences::GetInt("count"), 2);
    EXPECT_THAT(FilesIn(file.parent_path()), testing::ElementsAre("preferences.json"));
    // The game's end writes it, now that there is room.
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 2);
    EXPECT_THAT(Logs().Take(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(Storage, HostilePreferencesAreSetAsideAndTheGameSavesAsUsual) {
    // Each case would hurt a careless reader in its own way: deep nesting exhausts a recursive
    // parser's stack, a pipe without a writer blocks, /dev/zero never ends, and a link to itself
    // cannot be resolved. The huge file passes the size limit by its few bytes of wrapping.
    const std::pair<const char*, std::function<void()>> cases[]{
        {"deep", [&] { disk.Write(file, "{\"x\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"); }},
        {"huge", [&] { disk.Write(file, "{\"x\":\"" + std::string(FileSystem::SmallFileBytes, 'x') + "\"}"); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
        {"endless", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a folder", [&] { disk.CreateFolder(file / "inside"); }},
        {"a loop", [&] { std::filesystem::create_symlink(file.filename(), file); }},
    };
    for (const auto& [what, layOut] : cases) {
        SCOPED_TRACE(what);
        // Clears what the previous case set aside; links are removed themselves, not what they
        // point to.
        std::filesystem::remove_all(file.parent_path());
        disk.CreateFolder(file.parent_path());
        layOut();
        Restart();
        EXPECT_EQ(Preferences::GetInt("count", 7), 7);
        EXPECT_THAT(Logs().Take(LogLevel::Warning), testing::ElementsAre(testing::HasSubstr("set aside")));

        Preferences::SetInt("count", 3);
        Preferences::Save();
        Restart();
        EXPECT_EQ(Preferences::GetInt("count", 7), 3);
        EXPECT_THAT(Logs().Take(LogLevel::Warning), testing::IsEmpty());
        EXPECT_THAT(FilesIn(file.parent_path()), testing::ElementsAre("preferences.json", "preferences.json.damaged"));
        // A fresh file with one number takes 16 bytes, so nothing of the hostile content was
        // carried over.
        EXPECT_LT(std::filesystem::file_size(file), 100U);
    }
}

TEST_F(Storage, PreferencesThatTheGameMayNotReadAreKeptUntilItMay) {
    disk.CreateFolder(file.parent_path());
    disk.Write(file, R"({"count": 3, "theirs": 1})");
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // Permissions do not stop the superuser, so this part runs as an ordinary user. Its checks are
    // gathered into the one bool that the lambda returns.
    EXPECT_TRUE(AsOrdinaryUser(file.parent_path(), [&] {
        Preferences::Open(file);
        const bool defaults = Preferences::GetInt("count", 7) == 7;
        Preferences::SetInt("count", 4);
        Preferences::Save();
        Preferences::Save();
        const bool unsaved = !AwaitSaves().empty();
        const bool oneWarning = Logs().Take(LogLevel::Warning).size() == 1;
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        // Two saves were refused and the file is unchanged; once it can be read, the next save
        // adds the new count and keeps "theirs".
        const bool kept = disk.Read(file) == R"({"count": 3, "theirs": 1})";
        Preferences::Save();
        return defaults && unsaved && oneWarning && kept && AwaitSaves().empty() &&
               Logs().Take(LogLevel::Warning).empty();
    }));
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 4);
    EXPECT_EQ(Preferences::GetInt("theirs"), 1);
    // Unreadable is not damaged, so nothing was set aside.
    EXPECT_THAT(FilesIn(file.parent_path()), testing::ElementsAre("preferences.json"));
}

TEST_F(Storage, ASaveNeverWritesThroughALinkNorLeavesItsTemporaryAndKeepsThePlayersPermissions) {
    const auto outside = folder.Path() / "elsewhere";
    disk.Write(outside, "not the game's");
    disk.CreateFolder(file.parent_path());
    // Links lie where a temporary file might be made. A save that opened one of them for writing
    // would change the file outside the folder.
    for (const char* left : {".tmp", ".tmp.1234.feed"}) std::filesystem::create_symlink(outside, file.string() + left);
    disk.Write(file.string() + ".tmp.999.cut", "{\"cou");

    disk.Write(file, "{}");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Preferences::SetInt("count", 4);
    Preferences::Save();
    EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
    EXPECT_EQ(disk.Read(outside), "not the game's");
    // The player's narrower permissions must outlast the save, even where a new file takes the old
    // one's place.
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_THAT(FilesIn(file.parent_path()), testing::ElementsAre("preferences.json"));
    EXPECT_EQ(disk.Read(file), "{\n  \"count\": 4\n}");
}

TEST_F(Storage, ASaveNeverWritesMoreThanTheGameWillReadBack) {
    std::string many = "{";
    // Written tightly, an entry such as "0":0, takes 6 bytes; in the indented layout seen in other
    // tests it takes 10. A file this close to the limit would outgrow it if saved that way.
    for (int key = 0; many.size() < FileSystem::SmallFileBytes - 100; ++key) many += fmt::format("\"{}\":0,", key);
    many.back() = '}';
    disk.CreateFolder(file.parent_path());
    disk.Write(file, many);
    Restart();
    Preferences::SetInt("count", 5);
    Preferences::Save();
    EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
    EXPECT_LE(std::filesystem::file_size(file), FileSystem::SmallFileBytes);
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 5);
    // The default of 7 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt("0", 7), 0);
    EXPECT_THAT(Logs().Take(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(Storage, AFileThatWouldGrowPastTheLimitOnceSavedIsSetAside) {
    // The four bytes of ",1e9" grow to thirteen once saved, so a file that is small enough to read
    // could not be written back within the limit, even without indentation.
    std::string numbers = R"({"count": 3, "short": [1e9)";
    while (numbers.size() < FileSystem::SmallFileBytes - 100) numbers += ",1e9"; // each is saved as 1000000000.0
    disk.CreateFolder(file.parent_path());
    disk.Write(file, numbers + "]}");
    Restart();
    EXPECT_THAT(Logs().Take(LogLevel::Warning), testing::ElementsAre(testing::HasSubstr("set aside")));
    Preferences::SetInt("count", 5);
    Preferences::Save();
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 5);
    EXPECT_THAT(Logs().Take(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(Storage, TwoCopiesOfTheGameKeepEachOthersValues) {
    Preferences::SetInt("mine", 1);
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
    // Another copy, started before this one saved again, saves keys of its own.
    disk.Write(file, R"({"mine": 1, "gone": 1, "theirs": {"nested": [1, 2]}, "shared": 5})");

    // Only the keys changed here may reach the file: "mine" is overwritten and "gone" stays
    // deleted although the other copy wrote it again, while "theirs" and "shared" are left alone.
    Preferences::SetInt("mine", 2);
    Preferences::Delete("gone");
    Preferences::Save();
    EXPECT_EQ(Preferences::Has("theirs"), false); // this copy sees them at its next start
    Restart();
    EXPECT_EQ(Preferences::GetInt("mine"), 2);
    EXPECT_FALSE(Preferences::Has("gone"));
    EXPECT_TRUE(Preferences::Has("theirs"));
    EXPECT_EQ(Preferences::GetInt("shared"), 5);
}

TEST_F(Storage, AStartThatFindsTheFolderHeldLeavesADamagedFileForTheFirstSaveToLookAtAgain) {
    disk.CreateFolder(file.parent_path());
    disk.Write(file, R"({"Keep": 1)");
    {
        // A separate FileSystem takes the lock and so plays the other program. While it is held,
        // opening may read the damaged file but must not move it.
        const FileSystem::FolderLock held = FileSystem().LockFolder(file.parent_path());
        Preferences::Open(file);
        EXPECT_FALSE(Preferences::Has("Keep"));
        EXPECT_EQ(disk.Read(file), R"({"Keep": 1)");
        // The copy that holds the folder mends the file meanwhile.
        disk.WriteAtomically(file, R"({"Other.Copy": 42, "Keep": 1})");
        Preferences::SetInt("Seed", 5);
        Preferences::Save();
    }
    EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
    // The save looked at the mended file again and added its own key, instead of relying on the
    // damage seen at the start.
    EXPECT_EQ(ParseJson(disk.Read(file)), nlohmann::json({{"Other.Copy", 42}, {"Keep", 1}, {"Seed", 5}}));
    EXPECT_THAT(FilesIn(file.parent_path()), testing::ElementsAre("preferences.json"));
    EXPECT_THAT(Logs().Take(LogLevel::Warning),
                testing::Contains(testing::HasSubstr("left as they are while another program holds their folder")));
}

TEST_F(Storage, ANumberThatTheTypeCannotHoldReadsAsMissing) {
    disk.CreateFolder(file.parent_path());
    // 4294967301 is 2^32 + 5, which would turn into 5 if it were cut to 32 bits. The others lie
    // just outside or exactly on the bounds of int, or on either side of what a float can hold.
    disk.Write(file, R"({"wraps to 5": 4294967301, "over": 2147483648, "under": -2147483649,
                        "longest": 9223372036854775807, "unsigned": 18446744073709551615,
                        "most": 2147483647, "least": -2147483648, "far": 1e300, "near": -3e38})");
    Restart();
    // The least int is written as a difference because 2147483648 does not fit an int before the
    // minus applies.
    for (const auto& [key, expected] : std::initializer_list<std::pair<const char*, int>>{{"wraps to 5", 7},
                                                                                          {"over", 7},
                                                                                          {"under", 7},
                                                                                          {"longest", 7},
                                                                                          {"unsigned", 7},
                                                                                          {"most", 2147483647},
                                                                                          {"least", -2147483647 - 1}})
        EXPECT_EQ(Preferences::GetInt(key, 7), expected) << key;
    EXPECT_EQ(Preferences::GetFloat("far", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetFloat("near", 0.5f), -3e38f);
}

TEST_F(Storage, GoingToTheBackgroundAndTheEndOfARunWriteWhatIsPendingAndSayWhatCannotBe) {
    Preferences::SetInt("count", 1);
    Preferences::Save();
    EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
    // So soon after that write, each of these waits a while to be folded with any that follow.
    Preferences::SetInt("count", 2);
    Preferences::Save();
    // Pausing writes at once, so the file is read next without AwaitSaves.
    GetEngine().SetPaused(true);
    EXPECT_EQ(disk.Read(file), "{\n  \"count\": 2\n}");
    GetEngine().SetPaused(false);
    Preferences::SetInt("count", 3);
    Preferences::Save();
    ShutDown();
    EXPECT_EQ(disk.Read(file), "{\n  \"count\": 3\n}");

    Restart();
    {
        // With the folder held, shutting down cannot write and has to name what was left unsaved.
        const FileSystem::FolderLock held = FileSystem().LockFolder(file.parent_path());
        Preferences::SetInt("count", 4);
        Preferences::Save();
        ShutDown();
        EXPECT_THAT(Logs().Take(LogLevel::Warning),
                    testing::Contains("Not saved before the game closed: the preferences count."));
        // A new start sees what this copy has yet to write.
        Restart();
        EXPECT_EQ(Preferences::GetInt("count"), 4);
    }
    // With the lock released, the value carried over the restart reaches the file.
    EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
    EXPECT_EQ(disk.Read(file), "{\n  \"count\": 4\n}");
}

TEST_F(Storage, JsonNestedBeyondTheLimitIsAnErrorLikeAnyOther) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The limit itself is still allowed; one level more is refused.
    EXPECT_NO_THROW(ParseJson(nested(JsonMostDepth)));
    EXPECT_THROW(ParseJson(nested(JsonMostDepth + 1)), nlohmann::json::exception);
    EXPECT_THROW(ParseJson<nlohmann::ordered_json>("{\"a\":" + nested(1'000'000) + "}"), JsonTooDeep);

    // One byte over the limit is enough, whatever the content.
    AddResource("Notes/long.txt", std::string(FileSystem::SmallFileBytes + 1, ' '));
    EXPECT_THROW(Resources::LoadText("Notes/long"), FileSystem::UnfitFile);
}

TEST_F(Storage, NoResourcePathLeadsOutOfThePackage) {
    AddResource("Notes/a.txt", "inside");
    Preferences::SetInt("count", 1);
    Preferences::Save();
    EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
    EXPECT_EQ(Resources::LoadText("Notes/a")->text, "inside");
    // The file was saved above and does exist, so an empty result means that the path was refused,
    // both when it climbs with ".." and when it is absolute.
    EXPECT_FALSE(Resources::LoadText("../files/preferences"));
    EXPECT_FALSE(Resources::LoadText((file.parent_path() / "preferences").string()));
}

} // namespace

} // namespace ostravel
