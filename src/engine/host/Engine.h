#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/host/Phone.h"

#include <functional>
#include <vector>

namespace ostravel {

class Graphics;

/// What runs around the load of the first scene, stage by stage.
struct StartupHooks {
    using Stage = std::vector<std::function<void()>>;

    Stage reset;            // clears static state; runs again when the engine goes
    Stage beforeFirstScene; // an error here ends the program
    Stage afterFirstScene;
};

/// Sets the services up for one run of the game, steps them, and leaves nothing behind. One exists at a time.
class Engine {
public:
    Engine(const Clock& clock, Phone& phone, std::vector<std::filesystem::path> resourceRoots, Vec2i screenSize);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// The assets and the fonts that lie beside the running program.
    static std::vector<std::filesystem::path> PackagedRoots();

    void Start(const StartupHooks& hooks, std::string firstScene);
    /// One frame, all but the drawing.
    void Step();
    void Draw(Graphics& graphics);
    void SetFocused(bool value);
    void SetPaused(bool value);

private:
    StartupHooks::Stage resetHooks;
    bool focused = true;
    bool paused = false;
};

} // namespace ostravel
