#include "menus/LocalRidazorStats.h"
#include "support/EngineTest.h"
#include "support/FilesIn.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

namespace ostravel {
namespace {

using Path = FileSystem::Path;

constexpr std::string_view Broken = R"({"version":1,"hea)";

/// A disk on which one operation breaks off half-way, as when the game is killed or the disk gives up.
class FailingDisk final : public FileSystem {
public:
    /// Counted from now, from 0.
    void FailOperation(int index) { untilFailure = index; }
    bool HasFailed() const { return failed; }

    bool Exists(const Path& file) override {
        Step();
        return FileSystem::Exists(file);
    }
    void WriteAtomically(const Path& file, std::string_view bytes,
                         const std::function<void()>& beforeReplacing) override {
        // What a write cut off leaves: its temporary, half written.
        Step(Path(file) += ".tmp.cut");
        FileSystem::WriteAtomically(file, bytes, beforeReplacing);
    }
    void Duplicate(const Path& from, const Path& to) override {
        Step(Path(to) += ".tmp.cut");
        FileSystem::Duplicate(from, to);
    }
    void RemoveTemporaries(const Path& file) override {
        Step();
        FileSystem::RemoveTemporaries(file);
    }
    void CreateFolder(const Path& folder) override {
        Step();
        FileSystem::CreateFolder(folder);
    }
    FolderLock LockFolder(const Path& folder) override {
        Step();
        return FileSystem::LockFolder(folder);
    }

private:
    void Step(const Path& halfWritten = {}) {
        if (untilFailure-- != 0) return;
        failed = true;
        if (!halfWritten.empty()) Disk().Write(halfWritten, Broken);
        throw std::runtime_error("The disk gave up");
    }

    int untilFailure = -1;
    bool failed = false;
};

/// A disk whose system will not let the game read the main file, as when its permissions shut the game out.
class ShutOutDisk final : public FileSystem {
public:
    void LetIn() { shut = false; }

    std::string ReadSmall(const Path& file, std::size_t most) override {
        if (shut && file.extension() == ".json")
            throw std::system_error(EACCES, std::generic_category(), file.string());
        return FileSystem::ReadSmall(file, most);
    }

private:
    bool shut = true;
};

/// The bags that the file counts, or -1 when it is missing, torn or anything but a record of totals.
std::int64_t StoredBaggage(const Path& file) {
    try {
        const auto record = nlohmann::json::parse(FileSystem::Disk().ReadSmall(file));
        return record.at("baggage").get<std::int64_t>();
    } catch (const std::exception&) {
        return -1;
    }
}

class StatisticsFile : public EngineTest {
protected:
    /// An empty text stands for no file.
    void LayOut(std::string_view main, std::string_view spare) {
        std::filesystem::remove_all(directory);
        disk.CreateFolder(directory);
        if (!main.empty()) disk.Write(file, main);
        if (!spare.empty()) disk.Write(backup, spare);
    }

    FileSystem& disk = FileSystem::Disk();
    const Path directory = GetPhone().filesDirectory / "totals";
    const Path file = directory / "ridazor-statistics.json";
    const Path backup = directory / "ridazor-statistics.json.bak";
};

TEST_F(StatisticsFile, BackupLagsOneSaveBehind) {
    LocalRidazorStats stats(directory);
    stats.RecordBaggage();
    EXPECT_FALSE(disk.Exists(backup));

    stats.RecordHeap();
    EXPECT_EQ(disk.Read(file), R"({"version":1,"heaps":1,"baggage":1})");
    EXPECT_EQ(disk.Read(backup), R"({"version":1,"heaps":0,"baggage":1})");
}

TEST_F(StatisticsFile, InvalidFileGivesWayToTheBackup) {
    for (const std::string_view invalid : {Broken,
                                           {"null"},
                                           {"{}"},
                                           {R"({"version":2,"heaps":9,"baggage":9})"},
                                           {R"({"version":1,"heaps":-1,"baggage":9})"},
                                           {R"({"version":1,"heaps":9,"baggage":"9"})"}}) {
        LayOut(invalid, R"({"version":1,"heaps":3,"baggage":5000000000})");
        EXPECT_EQ(LocalRidazorStats(directory).Baggage(), 5'000'000'000) << invalid;

        LayOut(invalid, invalid);
        EXPECT_EQ(LocalRidazorStats(directory).Baggage(), 0) << invalid;
    }
}

TEST_F(StatisticsFile, NoInterruptedSaveLosesTheTotals) {
    constexpr std::string_view Good = R"({"version":1,"heaps":3,"baggage":152})";
    constexpr std::string_view Older = R"({"version":1,"heaps":3,"baggage":151})";
    const std::pair<std::string_view, std::string_view> starts[]{{Good, Older}, {Good, ""}, {Broken, Good}, {"", Good}};

    for (const auto& [main, spare] : starts) {
        for (int operation = 0;; ++operation) {
            SCOPED_TRACE(testing::Message() << "operation " << operation << " on " << main << " and " << spare);
            LayOut(main, spare);
            FailingDisk failing;
            LocalRidazorStats stats(directory, failing);
            failing.FailOperation(operation);
            stats.RecordBaggage();

            EXPECT_EQ(LocalRidazorStats(directory).Baggage(), failing.HasFailed() ? 152 : 153);
            if (!failing.HasFailed()) {
                EXPECT_GE(operation, 3);
                break;
            }
            EXPECT_THAT(Logs().Take(LogLevel::Warning),
                        testing::ElementsAre("Ridazor statistics could not be saved: The disk gave up"));
            stats.RecordBaggage();
            EXPECT_EQ(LocalRidazorStats(directory).Baggage(), 154);
            EXPECT_THAT(FilesIn(directory), testing::Each(testing::Not(testing::HasSubstr(".tmp"))));
        }
    }
}

TEST_F(StatisticsFile, HostileFilesGiveWayToTheBackupAndAreReplaced) {
    constexpr std::string_view Good = R"({"version":1,"heaps":3,"baggage":152})";
    const TemporaryFolder elsewhere;
    const Path outside = elsewhere.Path() / "not-the-games";
    const std::pair<const char*, std::function<void()>> cases[]{
        {"deep",
         [&] {
             disk.Write(file, R"({"version":1,"heaps":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
         }},
        {"huge", [&] { disk.Write(file, std::string(FileSystem::SmallFileBytes + 1, ' ')); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
        {"endless", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a loop", [&] { std::filesystem::create_symlink(file.filename(), file); }},
        {"a linked temporary",
         [&] {
             disk.Write(file, Good);
             disk.Write(outside, "kept");
             std::filesystem::create_symlink(outside, Path(file) += ".tmp");
             std::filesystem::create_symlink(outside, Path(backup) += ".tmp.1.2");
         }},
    };
    for (const auto& [what, layOut] : cases) {
        SCOPED_TRACE(what);
        LayOut("", Good);
        layOut();
        LocalRidazorStats stats(directory);
        EXPECT_EQ(stats.Baggage(), 152);
        stats.RecordBaggage();

        EXPECT_EQ(StoredBaggage(file), 153);
        EXPECT_EQ(disk.Read(backup), Good);
        EXPECT_THAT(FilesIn(directory), testing::ElementsAre(file.filename(), backup.filename()));
        EXPECT_THAT(Logs().Take(LogLevel::Warning), testing::IsEmpty());
    }
    EXPECT_EQ(disk.Read(outside), "kept");
}

TEST_F(StatisticsFile, AFolderInPlaceOfAFileIsSetAsideAndTheTotalsAreSavedAsUsual) {
    constexpr std::string_view Good = R"({"version":1,"heaps":3,"baggage":152})";
    for (const Path& taken : {file, backup}) {
        SCOPED_TRACE(taken.filename());
        LayOut(Good, Good);
        std::filesystem::remove(taken);
        disk.CreateFolder(taken / "inside");
        LocalRidazorStats stats(directory);
        stats.RecordBaggage();
        stats.RecordBaggage();

        EXPECT_EQ(StoredBaggage(file), 154);
        EXPECT_EQ(StoredBaggage(backup), 153);
        EXPECT_TRUE(std::filesystem::is_directory(Path(taken) += ".damaged"));
        EXPECT_THAT(Logs().Take(LogLevel::Warning), testing::ElementsAre(testing::HasSubstr("set it aside")));
    }
}

TEST_F(StatisticsFile, AFileThatCannotBeReadIsKeptAndTheBagsAreAddedOnceItCanBe) {
    constexpr std::string_view Fifty = R"({"version":1,"heaps":2,"baggage":50})";
    LayOut(Fifty, "");
    ShutOutDisk shutOut;
    LocalRidazorStats stats(directory, shutOut);
    stats.RecordBaggage();
    stats.RecordHeap();
    EXPECT_EQ(disk.Read(file), Fifty);
    EXPECT_FALSE(disk.Exists(backup));
    EXPECT_THAT(Logs().Take(LogLevel::Warning), testing::ElementsAre(testing::HasSubstr("cannot be read")));

    shutOut.LetIn();
    stats.RecordBaggage();
    EXPECT_EQ(disk.Read(file), R"({"version":1,"heaps":3,"baggage":52})");
    EXPECT_EQ(disk.Read(backup), Fifty);
    EXPECT_EQ(stats.Baggage(), 52);
}

TEST_F(StatisticsFile, AFolderThatAnotherProgramHoldsKeepsTheBagsUntilItLetsGo) {
    LayOut(R"({"version":1,"heaps":0,"baggage":10})", "");
    LocalRidazorStats stats(directory);
    {
        const FileSystem::FolderLock held = FileSystem().LockFolder(directory);
        for (int bag = 0; bag < 3; ++bag) stats.RecordBaggage();
        EXPECT_EQ(StoredBaggage(file), 10);
    }
    // Each save that failed says so; only the first waited for the folder.
    EXPECT_THAT(Logs().Take(LogLevel::Warning),
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr("held by another program"))));
    stats.RecordBaggage();
    EXPECT_EQ(StoredBaggage(file), 14);
}

TEST_F(StatisticsFile, TwoCopiesOfTheGameLoseNoBag) {
    LayOut(R"({"version":1,"heaps":0,"baggage":10})", "");
    LocalRidazorStats first(directory);
    LocalRidazorStats second(directory);
    for (int bag = 0; bag < 2; ++bag) {
        first.RecordBaggage();
        second.RecordBaggage();
    }
    EXPECT_EQ(StoredBaggage(file), 14);
    EXPECT_EQ(second.Baggage(), 14);
    EXPECT_EQ(first.Baggage(), 13); // until it next saves
}

TEST_F(StatisticsFile, CopiesCountingAtOnceLoseNoBagAndNeverShowATornFile) {
    constexpr int Bags = 150;
    LayOut(R"({"version":1,"heaps":0,"baggage":10})", "");
    std::vector<pid_t> writers;
    for (int copy = 0; copy < 2; ++copy) {
        if (const pid_t writer = fork(); writer != 0) {
            writers.push_back(writer);
            continue;
        }
        LocalRidazorStats stats(directory);
        for (int bag = 0; bag < Bags; ++bag) stats.RecordBaggage();
        _exit(Logs().Take(LogLevel::Warning).empty() ? 0 : 1);
    }

    int reads = 0;
    int warned = 0;
    std::int64_t least = 10;
    for (auto running = writers; !running.empty(); ++reads) {
        const std::int64_t stored = StoredBaggage(file);
        EXPECT_GE(stored, least) << "after " << reads << " reads";
        least = std::max(least, stored);
        std::erase_if(running, [&](pid_t writer) {
            int status = 0;
            if (waitpid(writer, &status, WNOHANG) != writer) return false;
            warned += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
            return true;
        });
    }
    EXPECT_EQ(warned, 0);
    EXPECT_EQ(StoredBaggage(file), 10 + 2 * Bags);
    EXPECT_GT(reads, Bags);
}

TEST_F(StatisticsFile, DeletingLeavesNothingToRecover) {
    LocalRidazorStats stats(directory);
    stats.RecordHeap();
    stats.RecordHeap();
    stats.DeleteAll();

    EXPECT_EQ(stats.Heaps(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(directory));
}

} // namespace

} // namespace ostravel
