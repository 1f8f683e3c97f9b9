#include "engine/storage/FileSystem.h"

#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <system_error>
#include <thread>

namespace ostravel {
namespace {

constexpr auto LockRetry = std::chrono::milliseconds(2);

[[noreturn]] void Fail(const FileSystem::Path& path) {
    throw std::system_error(errno, std::generic_category(), path.string());
}

/// An open file whose every failure is an exception that names it.
class OpenFile {
public:
    OpenFile(const FileSystem::Path& path, int flags)
        : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor < 0) Fail(path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::size_t Read(char* buffer, std::size_t size) const { return Checked(read(descriptor, buffer, size)); }
    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) bytes.remove_prefix(Checked(write(descriptor, bytes.data(), bytes.size())));
    }
    void Flush() const { Checked(fsync(descriptor)); }
    void SetPermissions(mode_t mode) const { Checked(fchmod(descriptor, mode)); }
    struct stat Status() const {
        struct stat status {};
        Checked(fstat(descriptor, &status));
        return status;
    }

private:
    template <class Result>
    Result Checked(Result result) const {
        if (result < 0) Fail(path);
        return result;
    }

    const FileSystem::Path& path;
    int descriptor;
};

void RequireSmallRegularFile(const FileSystem::Path& file, const struct stat& status, std::size_t most) {
    if (!S_ISREG(status.st_mode)) throw FileSystem::UnfitFile(fmt::format("{} is not a regular file", file.string()));
    if (static_cast<std::uintmax_t>(status.st_size) > most)
        throw FileSystem::UnfitFile(fmt::format("{} is larger than {} bytes", file.string(), most));
}

FileSystem::Path TemporaryPrefix(const FileSystem::Path& file) {
    return FileSystem::Path(file) += ".tmp";
}

/// The name followed by an ending that nothing else has: two copies of the game never make the same.
FileSystem::Path Unique(FileSystem::Path name) {
    thread_local std::mt19937_64 random{std::random_device()()}; // the writer's thread and the game's
    return name += fmt::format(".{}.{:016x}", getpid(), random());
}

FileSystem::Path FreshTemporary(const FileSystem::Path& file) {
    return Unique(TemporaryPrefix(file));
}

/// Makes the rename itself last. Once the file has been renamed the write has happened, and a caller that
/// counts on it must not be told otherwise, so nothing here throws.
void FlushFolderOf(const FileSystem::Path& file) {
    const FileSystem::Path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

/// Lets go of the open folder, and says who holds it.
[[noreturn]] void GiveUp(int folder, const FileSystem::Path& held, std::string_view by) {
    close(folder);
    throw FileSystem::FolderHeld(EWOULDBLOCK, std::generic_category(),
                                 fmt::format("{} is held by {}", held.string(), by));
}

} // namespace

FileSystem::FolderLock::~FolderLock() {
    if (struct stat status{}; !lockFile.path.empty() && lstat(lockFile.path.c_str(), &status) == 0 &&
                              status.st_dev == lockFile.device && status.st_ino == lockFile.inode)
        unlink(lockFile.path.c_str());
    if (descriptor >= 0) close(descriptor); // which lets go of the lock
}

bool FileSystem::IsMissing(const std::exception& error) {
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    return system && system->code() == std::errc::no_such_file_or_directory;
}

FileSystem& FileSystem::Disk() {
    static FileSystem disk;
    return disk;
}

bool FileSystem::Exists(const Path& file) {
    return std::filesystem::exists(file);
}

std::string FileSystem::Read(const Path& file) {
    const OpenFile source(file, O_RDONLY);
    std::string bytes;
    char buffer[1 << 16];
    while (const std::size_t count = source.Read(buffer, sizeof buffer)) bytes.append(buffer, count);
    return bytes;
}

std::string FileSystem::ReadSmall(const Path& file, std::size_t most) {
    // Looked at before it is opened, since opening a pipe waits for a writer and opening a device may do anything.
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        // Links that lead round in a circle are no file of anyone's, and as unfit as a device.
        if (errno == ELOOP) throw UnfitFile(fmt::format("{} is a loop of links", file.string()));
        Fail(file);
    }
    RequireSmallRegularFile(file, status, most);
    const OpenFile source(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    const struct stat opened = source.Status();
    RequireSmallRegularFile(file, opened, most); // in case it was swapped in between

    // Room for what it holds now and a byte more, which shows whether it has grown since.
    std::string bytes(static_cast<std::size_t>(opened.st_size) + 1, '\0');
    std::size_t size = 0;
    while (const std::size_t count = source.Read(bytes.data() + size, bytes.size() - size)) {
        size += count;
        if (size < bytes.size()) continue;
        if (size > most) throw UnfitFile(fmt::format("{} is larger than {} bytes", file.string(), most));
        bytes.resize(std::min(most + 1, 2 * size));
    }
    bytes.resize(size);
    return bytes;
}

void FileSystem::Write(const Path& file, std::string_view bytes) {
    OpenFile(file, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
}

void FileSystem::WriteAtomically(const Path& file, std::string_view bytes) {
    WriteAtomically(file, bytes, [] {});
}

void FileSystem::WriteAtomically(const Path& file, std::string_view bytes,
                                 const std::function<void()>& beforeReplacing) {
    const Path temporary = FreshTemporary(file);
    try {
        {
            // Exclusive creation fails on anything already at the name, a link above all.
            const OpenFile target(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
            // A player who made the file private keeps it so.
            if (struct stat old{}; stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode))
                target.SetPermissions(old.st_mode & 07777);
            target.WriteAll(bytes);
            target.Flush();
        }
        beforeReplacing();
        std::filesystem::rename(temporary, file);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    FlushFolderOf(file);
}

void FileSystem::Duplicate(const Path& from, const Path& to) {
    const Path temporary = FreshTemporary(to);
    if (linkat(AT_FDCWD, from.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        // A disk without links, or one file on another disk.
        WriteAtomically(to, ReadSmall(from));
        return;
    }
    const ScopeExit removeTemporary([&] { unlink(temporary.c_str()); });
    // Where `to` is already a name of the same file, the rename does nothing and leaves the temporary.
    std::filesystem::rename(temporary, to);
}

void FileSystem::RemoveTemporaries(const Path& file, const FolderLock& lock) {
    if (!lock.Held()) return;
    const std::string prefix = TemporaryPrefix(file).filename().string();
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), unreadable)) {
        const std::string name = entry.path().filename().string();
        // Folders are left alone: nothing of the game's makes one by that name.
        if (name == prefix || (name.starts_with(prefix + ".") && !entry.is_directory(unreadable)))
            std::filesystem::remove(entry.path(), unreadable);
    }
}

void FileSystem::Replace(const Path& from, const Path& to) {
    std::filesystem::rename(from, to);
}

void FileSystem::Remove(const Path& file) {
    std::filesystem::remove(file);
}

FileSystem::Path FileSystem::SetAside(const Path& file) {
    Path aside = Path(file) += ".damaged";
    try {
        Replace(file, aside);
    } catch (const std::filesystem::filesystem_error&) {
        // A folder there, or one in the way of a file: the older damage keeps its place beside the newer.
        aside = Unique(aside);
        Replace(file, aside);
    }
    return aside;
}

void FileSystem::CreateFolder(const Path& folder) {
    std::filesystem::create_directories(folder);
}

FileSystem::FolderLock FileSystem::LockFolder(const Path& folder, std::chrono::milliseconds patience) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) Fail(folder);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const int error = TryLock(descriptor);
        if (error == 0) return {descriptor, true};
        if (error == EINTR) continue;
        if (error != EWOULDBLOCK) {
            // A file system that keeps no locks, as some network and user-space ones do.
            try {
                FolderLock lock = LockWithFile(folder, descriptor, deadline);
                WarnUnlocked(folder, error, lock.Held());
                return lock;
            } catch (const FolderHeld&) {
                WarnUnlocked(folder, error, true);
                throw;
            }
        }
        if (std::chrono::steady_clock::now() >= deadline) GiveUp(descriptor, folder, "another program");
        std::this_thread::sleep_for(LockRetry);
    }
}

FileSystem::FolderLock FileSystem::LockWithFile(const Path& folder, int descriptor, Deadline deadline) {
    const Path file = folder / LockFileName;
    for (;; std::this_thread::sleep_for(LockRetry)) {
        // Only one copy can make it.
        if (const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            made >= 0) {
            struct stat status {};
            fstat(made, &status);
            close(made);
            return {descriptor, true, {file, status.st_dev, status.st_ino}};
        }
        // Where not even that can be made, saving as before beats never saving.
        if (errno != EEXIST) return {descriptor, false};
        if (struct stat status{}; lstat(file.c_str(), &status) == 0) {
            // A folder or a link of someone else's by that name stands for no copy of the game.
            if (!S_ISREG(status.st_mode)) return {descriptor, false};
            const std::int64_t modified = status.st_mtim.tv_sec * std::int64_t{1'000'000'000} + status.st_mtim.tv_nsec;
            if (LeftBehind({status.st_dev, status.st_ino, modified, std::chrono::steady_clock::now()})) {
                // Moved out of the way first, so that only the one found stale is removed: one that another copy
                // made meanwhile is put back.
                const Path aside = Unique(Path(file) += ".stale");
                if (rename(file.c_str(), aside.c_str()) == 0) {
                    if (struct stat moved{}; lstat(aside.c_str(), &moved) == 0 &&
                                             (moved.st_dev != status.st_dev || moved.st_ino != status.st_ino))
                        link(aside.c_str(), file.c_str()); // which replaces nothing
                    unlink(aside.c_str());
                }
            }
        }
        if (std::chrono::steady_clock::now() >= deadline)
            GiveUp(descriptor, folder / LockFileName, "another copy of the game, or by one that was cut off");
    }
}

bool FileSystem::LeftBehind(const SeenLockFile& now) {
    const std::scoped_lock lock(seeing);
    if (!seen || seen->device != now.device || seen->inode != now.inode || seen->modified != now.modified) {
        seen = now;
        return false;
    }
    return now.since - seen->since >= staleLock;
}

void FileSystem::WarnUnlocked(const Path& folder, int error, bool withFile) {
    if (warnedUnlocked.exchange(true)) return;
    if (withFile)
        Log::Warning("The folder {} takes no lock ({}); copies of the game keep out of each other's way with a file {} "
                     "in it instead.",
                     folder.string(), std::strerror(error), LockFileName);
    else
        Log::Warning("The folder {} takes no lock ({}), nor can a file {} stand for one; copies of the game that save "
                     "into it at the same time may lose each other's changes.",
                     folder.string(), std::strerror(error), LockFileName);
}

int FileSystem::TryLock(int folder) {
    return flock(folder, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

} // namespace ostravel
