#include "engine/storage/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace ostravel {
namespace {

/// An open file whose every failure is an exception that names it.
class OpenFile {
public:
    OpenFile(const FileSystem::Path& path, int flags)
        : path(path), descriptor(Checked(open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::size_t Read(char* buffer, std::size_t size) const { return Checked(read(descriptor, buffer, size)); }
    std::size_t Write(std::string_view bytes) const { return Checked(write(descriptor, bytes.data(), bytes.size())); }

private:
    template <class Result>
    Result Checked(Result result) const {
        if (result < 0) throw std::system_error(errno, std::generic_category(), path.string());
        return result;
    }

    const FileSystem::Path& path;
    int descriptor;
};

} // namespace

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

void FileSystem::Write(const Path& file, std::string_view bytes) {
    const OpenFile target(file, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) bytes.remove_prefix(target.Write(bytes));
}

void FileSystem::Copy(const Path& from, const Path& to) {
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

void FileSystem::Replace(const Path& from, const Path& to) {
    std::filesystem::rename(from, to);
}

void FileSystem::Remove(const Path& file) {
    std::filesystem::remove(file);
}

void FileSystem::CreateFolder(const Path& folder) {
    std::filesystem::create_directories(folder);
}

} // namespace ostravel
