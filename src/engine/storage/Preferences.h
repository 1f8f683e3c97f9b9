#pragma once

#include <filesystem>
#include <string>

namespace ostravel {

/// The player's stored values, read and changed on the game's thread. A key that holds another type reads as missing,
/// and so does a number that the type asked for cannot hold.
class Preferences {
public:
    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);
    /// Has the file replaced in one step, soon, off the game's thread. It writes only the keys changed since the last
    /// save, over what the file holds by then, so that another copy of the game keeps what it saved. A failure is a
    /// warning, and the values stay in force for this run; the next save tries them again.
    static void Save();

    /// For the engine. A damaged file is set aside with a warning, under the folder's lock; while another program
    /// holds the folder it is left where it is for the first save to look at again. One that the system cannot read
    /// is kept as it is, with a warning, and no save replaces it while it stays so. What an earlier run has yet to
    /// write to the same file shows, and is written in time.
    static void Open(std::filesystem::path file);
};

} // namespace ostravel
