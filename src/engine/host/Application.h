#pragma once

#include <filesystem>
#include <optional>

namespace ostravel {

/// The running program as the game sees it.
class Application {
public:
    /// Where the program's file lies.
    static std::filesystem::path Folder();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    /// An unattended run, in which nobody is at the pointer. Tests that play are not one.
    static bool IsBatchMode();
    static void SetBatchMode(bool batch);

    /// Ends the program after this frame.
    static void Quit(int exitStatus = 0);
    static std::optional<int> ExitStatus();

    /// For the engine.
    static void Reset();
};

} // namespace ostravel
