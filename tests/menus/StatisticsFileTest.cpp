#include "menus/LocalRidazorStats.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace ostravel {
namespace {

using Path = FileSystem::Path;

constexpr std::string_view Broken = R"({"version":1,"hea)";

/// A disk on which one operation breaks off half-way.
class FailingDisk final : public FileSystem {
public:
    /// Counted from now, from 0.
    void FailOperation(int index) { untilFailure = index; }
    bool HasFailed() const { return failed; }

    bool Exists(const Path& file) override {
        Step();
        return FileSystem::Exists(file);
    }
    void Write(const Path& file, std::string_view bytes) override {
        Step(file);
        FileSystem::Write(file, bytes);
    }
    void Copy(const Path& from, const Path& to) override {
        Step(to);
        Disk().Copy(from, to);
    }
    void Replace(const Path& from, const Path& to) override {
        Step();
        FileSystem::Replace(from, to);
    }
    void CreateFolder(const Path& folder) override {
        Step();
        FileSystem::CreateFolder(folder);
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
        }
    }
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
