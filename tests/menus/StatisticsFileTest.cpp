/*
 * These tests check that LocalRidazorStats keeps its totals through failed, blocked, competing and
 * damaged saves. A count shows in memory at once and is written by another thread, so a test
 * records, calls AwaitSaves, which returns descriptions of what is still unsaved, and then looks
 * at the file and its backup. Subclasses of FileSystem stand in for disks that fail, refuse
 * reading, block or take no locks. The plain shared disk lays out the starting files and reads the
 * results, so that those faults do not touch the checks. Several tests add a second instance or
 * forked processes to compete for the same folder.
 */
#include "menus/LocalRidazorStats.h"
#include "support/EngineTest.h"
#include "support/FilesIn.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace ostravel {
namespace {

using Path = FileSystem::Path;

// Cut off inside a key, so it does not parse. It serves both as a damaged record and as the
// content of a half-written temporary.
constexpr std::string_view Broken = R"({"version":1,"hea)";

/// A disk that gives up half-way through one operation, and fails every one after, until it is mended.
class FailingDisk final : public FileSystem {
public:
    /// Counted from now, from 0.
    void FailFrom(int index) { untilFailure = index; }
    // Ends the failures but leaves HasFailed true, so a test can still ask afterwards whether its
    // failure ever came about.
    void Mend() { untilFailure = -1; }
    bool HasFailed() const { return failed; }

    // Like the other overrides here, it counts the step before the real work, so an operation that
    // fails has done none of it.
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
    void RemoveTemporaries(const Path& file, const FolderLock& lock) override {
        // Called without a path, as this operation has no half-written temporary to leave behind.
        Step();
        FileSystem::RemoveTemporaries(file, lock);
    }
    void CreateFolder(const Path& folder) override {
        Step();
        FileSystem::CreateFolder(folder);
    }
    FolderLock LockFolder(const Path& folder, std::chrono::milliseconds patience) override {
        Step();
        return FileSystem::LockFolder(folder, patience);
    }

private:
    void Step(const Path& halfWritten = {}) {
        // A negative count means that nothing fails. After FailFrom(2) two operations pass, taking
        // the count to 1 and 0, and the third fails.
        if (untilFailure < 0 || untilFailure-- > 0) return;
        // The decrement has just made the count -1, which would mean a mended disk. Back at 0, the
        // next operation fails too.
        untilFailure = 0;
        // Only the first failure leaves a torn temporary. It is written through the shared disk,
        // as this one would be counting and failing.
        if (!std::exchange(failed, true) && !halfWritten.empty()) Disk().Write(halfWritten, Broken);
        throw std::runtime_error("The disk gave up");
    }

    // Changed by the test only while no write is under way.
    int untilFailure = -1;
    bool failed = false;
};

/// A disk whose system will not let the game read the main file, as when its permissions shut the game out.
class ShutOutDisk final : public FileSystem {
public:
    void LetIn() { shut = false; }

    std::string ReadSmall(const Path& file, std::size_t most) override {
        // The backup ends in .bak, so it stays readable. Only the main file is shut out.
        if (shut && file.extension() == ".json")
            throw std::system_error(EACCES, std::generic_category(), file.string());
        return FileSystem::ReadSmall(file, most);
    }

private:
    // Atomic because the test changes it while the writer's thread may be reading a file.
    std::atomic<bool> shut = true;
};

/// A disk whose saves wait until the test lets them go. A call from the test's own thread does not wait, but is noted.
class BlockingDisk final : public FileSystem {
public:
    explicit BlockingDisk(std::thread::id test) : test(test) {}

    bool TouchedByTheTest() {
        const std::scoped_lock lock(guard);
        return touchedByTheTest;
    }
    /// Until another thread is waiting in a save, or the test has saved itself.
    void AwaitASave() {
        std::unique_lock lock(guard);
        // Also ends when the test's own thread has saved, since then no other thread may ever come
        // to wait and the test would hang instead of failing.
        change.wait(lock, [&] { return waiting || touchedByTheTest; });
    }
    void LetGo() {
        const std::scoped_lock lock(guard);
        // Stays open from here on, so later operations pass without waiting.
        open = true;
        change.notify_all();
    }

    void CreateFolder(const Path& folder) override {
        Wait();
        FileSystem::CreateFolder(folder);
    }
    FolderLock LockFolder(const Path& folder, std::chrono::milliseconds patience) override {
        Wait();
        return FileSystem::LockFolder(folder, patience);
    }
    void WriteAtomically(const Path& file, std::string_view bytes,
                         const std::function<void()>& beforeReplacing) override {
        Wait();
        FileSystem::WriteAtomically(file, bytes, beforeReplacing);
    }

private:
    void Wait() {
        std::unique_lock lock(guard);
        if (std::this_thread::get_id() == test) {
            // The thread that calls LetGo must not wait for it, as it would then wait for ever. No
            // notification is needed either, because AwaitASave is called from this same thread
            // and looks at the flag before it sleeps.
            touchedByTheTest = true;
            return;
        }
        waiting = true;
        change.notify_all();
        // Waiting releases the guard, which lets the test take it in AwaitASave, TouchedByTheTest
        // and LetGo.
        change.wait(lock, [&] { return open; });
    }

    const std::thread::id test;
    std::mutex guard;
    std::condition_variable change;
    bool waiting = false, open = false, touchedByTheTest = false;
};

/// A file system that keeps no locks, as some network and user-space ones do.
class LocklessDisk final : public FileSystem {
public:
    explicit LocklessDisk(std::chrono::milliseconds staleLock = StaleLock) : FileSystem(staleLock) {}

protected:
    // Reports for every folder that locks are not supported, which sends FileSystem to its other
    // way of keeping copies apart, a lock file.
    int TryLock(int /*folder*/) override { return ENOLCK; }
};

/// The bags that the file counts, or -1 when it is missing, torn or anything but a record of totals.
std::int64_t StoredBaggage(const Path& file) {
    try {
        const auto record = nlohmann::json::parse(FileSystem::Disk().ReadSmall(file));
        // Both a key that is not there and a value that is no number throw, and so end as -1. No
        // true count is negative, so -1 cannot be mistaken for one.
        return record.at("baggage").get<std::int64_t>();
    } catch (const std::exception&) {
        return -1;
    }
}

class StatisticsFile : public EngineTest {
protected:
    /// An empty text stands for no file.
    void LayOut(std::string_view main, std::string_view spare) {
        // Clears the whole folder, so temporaries, lock files and things set aside in an earlier
        // round of a loop do not reach the next one.
        std::filesystem::remove_all(directory);
        disk.CreateFolder(directory);
        if (!main.empty()) disk.Write(file, main);
        if (!spare.empty()) disk.Write(backup, spare);
    }

    FileSystem& disk = FileSystem::Disk();
    // Has to stay above file and backup, which are built from it: members are initialized in the
    // order of their declaration.
    const Path directory = GetPhone().filesDirectory / "totals";
    const Path file = directory / "ridazor-statistics.json";
    const Path backup = directory / "ridazor-statistics.json.bak";
};

TEST_F(StatisticsFile, BackupLagsOneSaveBehind) {
    LocalRidazorStats stats(directory);
    stats.RecordBaggage();
    EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
    // The first save finds no earlier file to keep. The second copies the first one's result
    // before replacing it, which is why the backup still says 0 heaps.
    EXPECT_FALSE(disk.Exists(backup));

    stats.RecordHeap();
    EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
    EXPECT_EQ(disk.Read(file), R"({"version":1,"heaps":1,"baggage":1})");
    EXPECT_EQ(disk.Read(backup), R"({"version":1,"heaps":0,"baggage":1})");
}

TEST_F(StatisticsFile, ACountedBagIsShownAtOnceAndWrittenWithoutTheGameWaiting) {
    LayOut(R"({"version":1,"heaps":0,"baggage":10})", "");
    BlockingDisk blocking(std::this_thread::get_id());
    LocalRidazorStats stats(directory, blocking);
    stats.RecordBaggage();
    blocking.AwaitASave();
    stats.RecordBaggage();
    stats.RecordHeap();
    // The 10 from the file and the two new bags, while the file itself still says 10 because the
    // save is being held back.
    EXPECT_EQ(stats.Baggage(), 12);
    EXPECT_EQ(stats.Heaps(), 1);
    EXPECT_EQ(StoredBaggage(file), 10);
    EXPECT_FALSE(blocking.TouchedByTheTest());

    blocking.LetGo();
    EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
    EXPECT_EQ(disk.Read(file), R"({"version":1,"heaps":1,"baggage":12})");
}

TEST_F(StatisticsFile, InvalidFileGivesWayToTheBackup) {
    // The large numbers try the conversions. 9223372036854775808 is one more than a signed 64-bit
    // number holds, 18446744073709551615 would turn into -1, and 4294967297 cut to 32 bits would
    // pass for version 1.
    for (const std::string_view invalid : {Broken,
                                           {"null"},
                                           {"{}"},
                                           {R"({"version":2,"heaps":9,"baggage":9})"},
                                           {R"({"version":1,"heaps":-1,"baggage":9})"},
                                           {R"({"version":1,"heaps":9,"baggage":"9"})"},
                                           {R"({"version":1,"heaps":9,"baggage":9223372036854775808})"},
                                           {R"({"version":1,"heaps":18446744073709551615,"baggage":9})"},
                                           {R"({"version":4294967297,"heaps":9,"baggage":9})"}}) {
        // Five thousand million does not fit in 32 bits, so this also shows that a valid total is
        // read at full width.
        LayOut(invalid, R"({"version":1,"heaps":3,"baggage":5000000000})");
        EXPECT_EQ(LocalRidazorStats(directory).Baggage(), 5'000'000'000) << invalid;

        LayOut(invalid, invalid);
        EXPECT_EQ(LocalRidazorStats(directory).Baggage(), 0) << invalid;
    }
}

TEST_F(StatisticsFile, NoInterruptedSaveLosesTheTotals) {
    constexpr std::string_view Good = R"({"version":1,"heaps":3,"baggage":152})";
    constexpr std::string_view Older = R"({"version":1,"heaps":3,"baggage":151})";
    // Each start holds 152 bags in at least one readable file, and that is the total which no
    // failure may lose.
    const std::pair<std::string_view, std::string_view> starts[]{{Good, Older}, {Good, ""}, {Broken, Good}, {"", Good}};

    for (const auto& [main, spare] : starts) {
        // Lets the save fail at its first operation, then at its second, and so on, until the
        // number is so high that the save gets through untouched.
        for (int operation = 0;; ++operation) {
            SCOPED_TRACE(testing::Message() << "operation " << operation << " on " << main << " and " << spare);
            LayOut(main, spare);
            FailingDisk failing;
            LocalRidazorStats stats(directory, failing);
            // Set after the statistics are constructed, so that the count starts with the save and
            // not with the first reading.
            failing.FailFrom(operation);
            stats.RecordBaggage();
            const auto unsaved = AwaitSaves(); // which tries a failed write once more

            // Read by a fresh instance from the plain disk: the old total if the save was cut off,
            // the new one if it was not, and nothing else in between.
            EXPECT_EQ(LocalRidazorStats(directory).Baggage(), failing.HasFailed() ? 152 : 153);
            if (!failing.HasFailed()) {
                // At least three operations must have failed in turn before this. Otherwise the
                // loop could end at once without having tried anything.
                EXPECT_GE(operation, 3);
                break;
            }
            EXPECT_THAT(unsaved, testing::ElementsAre("1 bag and 0 heaps of the Ridazor statistics"));
            // Once, or twice where it had failed before the writer was told to finish.
            EXPECT_THAT(Logs().Take(LogLevel::Warning),
                        testing::AllOf(testing::Not(testing::IsEmpty()),
                                       testing::Each("Ridazor statistics could not be saved: The disk gave up")));
            failing.Mend();
            stats.RecordBaggage();
            EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
            // The bag whose save failed was kept in memory and goes out with the next one: 152 and
            // 2 make 154.
            EXPECT_EQ(LocalRidazorStats(directory).Baggage(), 154);
            EXPECT_THAT(FilesIn(directory), testing::Each(testing::Not(testing::HasSubstr(".tmp"))));
        }
    }
}

TEST_F(StatisticsFile, HostileFilesGiveWayToTheBackupAndAreReplaced) {
    constexpr std::string_view Good = R"({"version":1,"heaps":3,"baggage":152})";
    const TemporaryFolder elsewhere;
    const Path outside = elsewhere.Path() / "not-the-games";
    // Besides the cases with bodies of their own: one byte more than a small file may have, a pipe
    // whose opening can wait for a writer that never comes, a device that never runs out of bytes,
    // and a link to itself that cannot be resolved.
    const std::pair<const char*, std::function<void()>> cases[]{
        {"deep",
         [&] {
             // A hundred thousand nested arrays would exhaust the stack of code that makes one
             // call for each level.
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
             // Writing to either of these names through the link would change the file outside the
             // folder, which must still say "kept" at the end.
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
        EXPECT_THAT(AwaitSaves(), testing::IsEmpty());

        EXPECT_EQ(StoredBaggage(file), 153);
        // The hostile file must not be copied over the backup, which may be the only good record
        // at that moment.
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
        // The folder is given a content, so it can neither be removed as an empty one nor replaced
        // by renaming a file onto it.
        disk.CreateFolder(taken / "inside");
        LocalRidazorStats stats(directory);
        // Two saves take the total from 152 to 153 and 154, leaving 153 in the backup. The folder
        // is reported once, not at each save.
        for (int bag = 0; bag < 2; ++bag) {
            stats.RecordBaggage();
            EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
        }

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
    EXPECT_THAT(AwaitSaves(), testing::ElementsAre("1 bag and 1 heap of the Ridazor statistics"));
    // Being unreadable is not being damaged: writing a total of 1 here would wipe out the 50 bags,
    // so nothing is written and no backup is made.
    EXPECT_EQ(disk.Read(file), Fifty);
    EXPECT_FALSE(disk.Exists(backup));
    EXPECT_THAT(Logs().Take(LogLevel::Warning), testing::ElementsAre(testing::HasSubstr("cannot be read")));

    shutOut.LetIn();
    stats.RecordBaggage();
    EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
    // The waiting counts are added to what the file says once it opens: 50 and 2 bags, 2 and 1
    // heaps.
    EXPECT_EQ(disk.Read(file), R"({"version":1,"heaps":3,"baggage":52})");
    EXPECT_EQ(disk.Read(backup), Fifty);
    EXPECT_EQ(stats.Baggage(), 52);
}

TEST_F(StatisticsFile, AFolderThatAnotherProgramHoldsKeepsTheBagsUntilItLetsGo) {
    LayOut(R"({"version":1,"heaps":0,"baggage":10})", "");
    LocalRidazorStats stats(directory);
    {
        // A FileSystem of its own plays the other program. The lock is given up at the end of this
        // block.
        const FileSystem::FolderLock held = FileSystem().LockFolder(directory);
        for (int bag = 0; bag < 3; ++bag) stats.RecordBaggage();
        // Long enough for one attempt to run out of patience and for another to follow, so the
        // single warning below is a real check.
        EXPECT_THAT(SaveWriter::Shared().Finish(FileSystem::LockPatience + SaveWriter::HeldRetry),
                    testing::ElementsAre("3 bags and 0 heaps of the Ridazor statistics"));
        EXPECT_EQ(StoredBaggage(file), 10);
        EXPECT_EQ(stats.Baggage(), 13);
    }
    // Tried again and again, and said once.
    EXPECT_THAT(Logs().Take(LogLevel::Warning), testing::ElementsAre(testing::HasSubstr("held by another program")));
    EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
    EXPECT_EQ(StoredBaggage(file), 13);
}

TEST_F(StatisticsFile, TwoCopiesOfTheGameLoseNoBag) {
    LayOut(R"({"version":1,"heaps":0,"baggage":10})", "");
    LocalRidazorStats first(directory);
    FileSystem disksOfTheirOwn;
    LocalRidazorStats second(directory, disksOfTheirOwn);
    for (int bag = 0; bag < 2; ++bag) {
        first.RecordBaggage();
        EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
        second.RecordBaggage();
        EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
    }
    EXPECT_EQ(StoredBaggage(file), 14);
    EXPECT_EQ(second.Baggage(), 14);
    // The file went 11, 12, 13, 14 in turn. The third save was the last one by this copy, so it
    // has not seen the bag after it.
    EXPECT_EQ(first.Baggage(), 13); // until it next saves
}

TEST_F(StatisticsFile, ANewReadingShowsTheBagsThatWaitForTheirWrite) {
    LayOut(R"({"version":1,"heaps":0,"baggage":10})", "");
    const FileSystem::FolderLock held = FileSystem().LockFolder(directory);
    // This instance is gone as soon as the bag is recorded, and the folder is held, so the waiting
    // bag has to outlive it and be found by the next instance.
    LocalRidazorStats(directory).RecordBaggage();
    EXPECT_EQ(LocalRidazorStats(directory).Baggage(), 11);
    EXPECT_EQ(StoredBaggage(file), 10);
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
        bool written = true;
        for (int bag = 0; bag < Bags; ++bag) {
            stats.RecordBaggage();
            written &= AwaitSaves().empty(); // a write for each bag, as when bags come slowly
        }
        // Leaves without running the parent's cleanup or the rest of the tests in the child. A
        // failed expectation here would not reach the parent, so the exit code carries the result.
        _exit(written && Logs().Take(LogLevel::Warning).empty() ? 0 : 1);
    }

    int reads = 0;
    int warned = 0;
    std::int64_t least = 10;
    for (auto running = writers; !running.empty(); ++reads) {
        const std::int64_t stored = StoredBaggage(file);
        // A torn or absent file reads as -1 and fails here, as does a total that goes backwards
        // because one copy overwrote the other's bags.
        EXPECT_GE(stored, least) << "after " << reads << " reads";
        least = std::max(least, stored);
        std::erase_if(running, [&](pid_t writer) {
            int status = 0;
            // With WNOHANG the call returns 0 while the child is still running, so the loop goes
            // on reading in the meantime.
            if (waitpid(writer, &status, WNOHANG) != writer) return false;
            warned += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
            return true;
        });
    }
    EXPECT_EQ(warned, 0);
    EXPECT_EQ(StoredBaggage(file), 10 + 2 * Bags);
    // Guards the check itself: with only a few reads, the file would hardly have been looked at
    // while it was being replaced.
    EXPECT_GT(reads, Bags);
}

TEST_F(StatisticsFile, CopiesOnAFolderThatTakesNoLockKeepOutOfEachOthersWayWithAFile) {
    constexpr int Copies = 4, Bags = 100;
    LayOut(R"({"version":1,"heaps":0,"baggage":10})", "");
    std::vector<pid_t> writers;
    for (int copy = 0; copy < Copies; ++copy) {
        if (const pid_t writer = fork(); writer != 0) {
            writers.push_back(writer);
            continue;
        }
        LocklessDisk lockless;
        LocalRidazorStats stats(directory, lockless);
        bool written = true;
        for (int bag = 0; bag < Bags; ++bag) {
            stats.RecordBaggage();
            written &= AwaitSaves().empty();
        }
        const auto warnings = Logs().Take(LogLevel::Warning);
        // Each copy must say exactly once that the folder takes no lock, although it saves a
        // hundred times.
        _exit(written && warnings.size() == 1 && warnings[0].find("takes no lock") != std::string::npos ? 0 : 1);
    }
    int sound = 0;
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        sound += WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    EXPECT_EQ(sound, Copies);
    // Four copies with 100 bags each, on top of the 10: 410. One lost update would make it less.
    EXPECT_EQ(StoredBaggage(file), 10 + Copies * Bags);
    EXPECT_THAT(FilesIn(directory), testing::ElementsAre(file.filename(), backup.filename()));
}

TEST_F(StatisticsFile, ALockFileLeftByACopyThatWasCutOffIsTakenOverOnceItHasStoodLongEnough) {
    constexpr auto Stale = std::chrono::seconds(2);
    LayOut(R"({"version":1,"heaps":0,"baggage":10})", "");
    const Path lockFile = directory / FileSystem::LockFileName;
    LocklessDisk lockless(Stale);
    LocalRidazorStats stats(directory, lockless);
    // A lock file with no owner, as a copy that was cut off leaves it. Nobody will remove it, so
    // only its age can free the folder.
    disk.Write(lockFile, "");
    stats.RecordBaggage();
    // Ends before the two seconds are over, while the file must still be respected. The longer
    // wait below lasts until it counts as stale.
    EXPECT_THAT(SaveWriter::Shared().Finish(FileSystem::LockPatience + SaveWriter::HeldRetry),
                testing::ElementsAre("1 bag and 0 heaps of the Ridazor statistics"));
    EXPECT_EQ(StoredBaggage(file), 10);
    EXPECT_THAT(Logs().Take(LogLevel::Warning),
                testing::ElementsAre(testing::HasSubstr("keep out of each other's way"),
                                     testing::HasSubstr("held by another copy of the game")));

    EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
    EXPECT_EQ(StoredBaggage(file), 11);
    EXPECT_THAT(FilesIn(directory), testing::ElementsAre(file.filename(), backup.filename()));
}

TEST_F(StatisticsFile, AFolderInPlaceOfTheLockFileLetsTheTotalsBeSavedAsWithoutOne) {
    LayOut(R"({"version":1,"heaps":0,"baggage":10})", "");
    // A folder under this name prevents the lock file from being made. Saving goes on without one,
    // and the warning tells of the risk.
    disk.CreateFolder(directory / FileSystem::LockFileName);
    LocklessDisk lockless;
    LocalRidazorStats stats(directory, lockless);
    stats.RecordBaggage();
    EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
    EXPECT_EQ(StoredBaggage(file), 11);
    EXPECT_THAT(Logs().Take(LogLevel::Warning), testing::ElementsAre(testing::HasSubstr("may lose each other's")));
}

TEST_F(StatisticsFile, DeletingLeavesNothingToRecover) {
    LocalRidazorStats stats(directory);
    stats.RecordHeap();
    EXPECT_THAT(AwaitSaves(), testing::IsEmpty());
    // This heap may still be waiting for its write when everything is deleted. That write must not
    // bring the files back afterwards.
    stats.RecordHeap();
    stats.DeleteAll();
    EXPECT_THAT(AwaitSaves(), testing::IsEmpty());

    EXPECT_EQ(stats.Heaps(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(directory));
}

} // namespace

} // namespace ostravel
