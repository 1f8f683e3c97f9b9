#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace ostravel {

/// The file operations behind the player's data. Each throws when it fails; a test overrides them to make it so.
/// A failure of the system to read or write is a `std::system_error`; a file that is there but is no fit for
/// `ReadSmall` is an `UnfitFile`.
class FileSystem {
public:
    using Path = std::filesystem::path;

    /// A small file that is a folder, a device, a pipe or larger than it may be.
    class UnfitFile : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// A folder that something else keeps locked for longer than the patience of `LockFolder`.
    class FolderHeld : public std::system_error {
    public:
        using std::system_error::system_error;
    };

    /// Held while one copy of the game reads, changes and writes the files of a folder, so that no other copy
    /// does so at the same time. Other programs are not kept out: the lock only advises.
    class FolderLock {
    public:
        /// Where the folder takes no lock, the file that stands for it. It is removed when the lock ends, unless
        /// another copy of the game has put one of its own in its place meanwhile.
        struct LockFile {
            Path path;
            std::uint64_t device, inode;
        };

        FolderLock() = default;
        FolderLock(int descriptor, bool held, LockFile lockFile = {})
            : descriptor(descriptor), held(held), lockFile(std::move(lockFile)) {}
        FolderLock(FolderLock&& other) noexcept
            : descriptor(std::exchange(other.descriptor, -1)), held(std::exchange(other.held, false)),
              lockFile(std::exchange(other.lockFile, {})) {}
        FolderLock& operator=(FolderLock&&) = delete;
        ~FolderLock();

        /// False where the folder takes no lock and not even a file could stand for one, so that other copies may
        /// be writing the same files.
        bool Held() const { return held; }

    private:
        int descriptor = -1;
        bool held = false;
        LockFile lockFile{};
    };

    /// Where a folder takes no lock, copies of the game keep out of each other's way by making this file in it.
    static constexpr std::string_view LockFileName = "saving.lock";
    /// A lock file that stays the same for so long, by this copy's own clock, was left by a copy that was cut off
    /// while it saved. The disk's clock, which may be another machine's, is not asked.
    static constexpr std::chrono::seconds StaleLock{30};

    /// `staleLock`: for tests, which cannot wait so long.
    explicit FileSystem(std::chrono::milliseconds staleLock = StaleLock) : staleLock(staleLock) {}

    /// How long `LockFolder` waits for another copy of the game by default: a save of theirs takes milliseconds, or
    /// a few hundred where the disk is slow.
    static constexpr std::chrono::milliseconds LockPatience{1000};

    /// Far more than any data or text file of the game's own: its largest is a few kilobytes.
    static constexpr std::size_t SmallFileBytes = 1 << 20;

    /// Whether the error is a file that is not there, as opposed to one that is there but cannot be read.
    static bool IsMissing(const std::exception& error);

    virtual ~FileSystem() = default;
    /// The real one.
    static FileSystem& Disk();

    virtual bool Exists(const Path& file);
    /// Any file, whole. For pictures, sounds and the like that the game packages.
    virtual std::string Read(const Path& file);
    /// A regular file of at most `most` bytes, opened without waiting on anything: a pipe or a device at that path
    /// is never opened, and a file that grows past `most` while it is read is unfit as well.
    virtual std::string ReadSmall(const Path& file, std::size_t most = SmallFileBytes);
    virtual void Write(const Path& file, std::string_view bytes);
    /// Writes a temporary of its own beside the file, never through a link, flushes it to the disk and renames it
    /// over the file, so that a reader finds either the old file or the new one whole. Nothing is left on failure.
    void WriteAtomically(const Path& file, std::string_view bytes);
    /// The same, with a step between the flush and the rename: when it throws, the file stays as it was.
    virtual void WriteAtomically(const Path& file, std::string_view bytes,
                                 const std::function<void()>& beforeReplacing);
    /// Gives `to` what `from` holds, in one step like `WriteAtomically`. Where the disk allows, `to` becomes a second
    /// name of the same file, which costs no write and no flush.
    virtual void Duplicate(const Path& from, const Path& to);
    /// Removes what earlier writes of the file left behind when they were cut off. Only under a lock that was taken,
    /// since another copy's write in progress looks the same: without one it does nothing.
    virtual void RemoveTemporaries(const Path& file, const FolderLock& lock);
    /// Renames in one step, over any file that is there.
    virtual void Replace(const Path& from, const Path& to);
    virtual void Remove(const Path& file);
    /// Moves a damaged file, or whatever stands in its place, out of the way to the same name with ".damaged", over
    /// an older one, or beside it where the two cannot take each other's place. Returns the name it took.
    Path SetAside(const Path& file);
    virtual void CreateFolder(const Path& folder);
    /// Waits up to `patience` for the other copies of the game, then throws a `FolderHeld`. On a file system that
    /// keeps no locks it warns once a run, and makes a lock file instead: where not even that can be made, it
    /// returns a lock that is not held.
    virtual FolderLock LockFolder(const Path& folder, std::chrono::milliseconds patience = LockPatience);

protected:
    /// Tries once to lock the open folder for this copy alone. Returns 0, or the error as `errno` gives it.
    virtual int TryLock(int folder);

private:
    using Deadline = std::chrono::steady_clock::time_point;

    /// A lock file that is no lock: its maker held it for longer than any save takes, and was cut off.
    struct SeenLockFile {
        std::uint64_t device, inode;
        std::int64_t modified; // nanoseconds, as the disk tells them
        Deadline since;
    };

    FolderLock LockWithFile(const Path& folder, int descriptor, Deadline deadline);
    bool LeftBehind(const SeenLockFile& now);
    void WarnUnlocked(const Path& folder, int error, bool withFile);

    const std::chrono::milliseconds staleLock;
    std::atomic<bool> warnedUnlocked = false;
    std::mutex seeing; // the writer's thread and the game's look at lock files
    std::optional<SeenLockFile> seen;
};

} // namespace ostravel
