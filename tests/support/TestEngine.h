#pragma once

#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "support/LogRecorder.h"
#include "support/ManualClock.h"
#include "support/ScriptedPhone.h"
#include "support/TemporaryFolder.h"

#include <memory>

namespace ostravel {

/// The engine without a window, on a clock that moves only when a frame is run, with player data of its own.
class TestEngine {
public:
    static constexpr Vec2i DefaultScreen{1080, 2400};

    /// Starts in an empty scene called "Test", without start-up hooks.
    TestEngine();
    virtual ~TestEngine();

    /// As if the program were closed and opened again: only the player's data and the added resources stay.
    void Restart();
    /// The same, with hooks and another first scene; `registerScenes` fills the table first.
    void Restart(const std::function<void()>& registerScenes, const StartupHooks& hooks, std::string firstScene);
    /// Closes the program.
    void ShutDown();
    /// Waits for the player's files to be written as asked, for as long as a build under the sanitizers may take.
    /// Returns what could not be saved.
    static std::vector<std::string> AwaitSaves();

    void SetFrameRate(double framesPerSecond) { frameSeconds = 1 / framesPerSecond; }
    void RunFrame() { RunFrameOf(frameSeconds); }
    void RunFrameOf(double seconds);
    void RunFrames(int count);
    void RunSeconds(double seconds);
    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double maxSeconds);

    // A finger on the screen, in pixels. Each runs a frame.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    /// Runs two.
    void Tap(Vec2 point);
    /// Moves the pressed finger in a straight line, a frame at a time.
    void DragTo(Vec2 point, double seconds);
    void PressBack();
    /// The pixel at those fractions of the screen.
    static Vec2 At(float x, float y);

    /// Packages a file, such as "Layouts/Pile.json", in front of the game's own.
    void AddResource(const std::filesystem::path& file, std::string_view bytes);
    /// Packages a plain white picture under a resource path.
    void AddPicture(std::string_view path, Vec2i size);

    /// The frames that so many seconds take at the frame rate set.
    int FramesIn(double seconds) const;

    Engine& GetEngine() { return *engine; }
    ScriptedPhone& GetPhone() { return phone; }
    LogRecorder& Logs() { return logs; }

protected:
    /// Every frame comes through here, so that a tool can time or draw it.
    virtual void Step() { engine->Step(); }

private:
    TemporaryFolder folder;
    LogRecorder logs;
    ManualClock clock;
    ScriptedPhone phone;
    std::unique_ptr<Engine> engine;
    double frameSeconds = 1.0 / 60;
    Vec2 finger;
};

} // namespace ostravel
