#pragma once

#include <filesystem>
#include <string>

namespace ostravel {

/// The file operations behind the player's data. Each throws when it fails; a test overrides them to make it so.
class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;
    /// The real one.
    static FileSystem& Disk();

    virtual bool Exists(const Path& file);
    virtual std::string Read(const Path& file);
    virtual void Write(const Path& file, std::string_view bytes);
    virtual void Copy(const Path& from, const Path& to);
    /// Renames in one step, over any file that is there.
    virtual void Replace(const Path& from, const Path& to);
    virtual void Remove(const Path& file);
    virtual void CreateFolder(const Path& folder);
};

} // namespace ostravel
