/*
 * Each start builds a new engine over the same folder, log recorder and phone, with the clock and
 * the id seed set back. Time then passes only through RunFrameOf, which the other run methods and
 * the finger gestures reach by way of RunFrame. Gestures share `finger`, the last reported
 * position, so a drag or release continues from there.
 */
#include "support/TestEngine.h"

#include "engine/core/UniqueId.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Png.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveWriter.h"

namespace ostravel {
namespace {

constexpr auto EmptyScene = "Test";
constexpr auto AddedResources = "resources";

} // namespace

TestEngine::TestEngine() {
    phone.filesDirectory = folder.Path() / "files";
    Restart();
}

TestEngine::~TestEngine() = default;

void TestEngine::Restart() {
    Restart([] {}, {}, EmptyScene);
}

void TestEngine::Restart(const std::function<void()>& registerScenes, const StartupHooks& hooks,
                         std::string firstScene) {
    // Read before ShutDown destroys the engine: a restart keeps the current screen size, and a
    // start with no engine gets the default.
    const Vec2i screen = engine ? Vec2i(Screen::Size()) : DefaultScreen;
    ShutDown();
    auto roots = Engine::PackagedRoots();
    roots.insert(roots.begin(), folder.Path() / AddedResources);
    clock = {};
    UniqueId::Seed(1);
    engine = std::make_unique<Engine>(clock, phone, std::move(roots), screen);
    // The scene table is filled before Start, which is given the first scene by name.
    Scenes::Register(EmptyScene, [] {});
    registerScenes();
    engine->Start(hooks, std::move(firstScene));
}

void TestEngine::ShutDown() {
    engine.reset();
}

std::vector<std::string> TestEngine::AwaitSaves() {
    return SaveWriter::Shared().Finish(std::chrono::minutes(1));
}

void TestEngine::RunFrameOf(double seconds) {
    // The clock moves first, so the step already sees the new time.
    clock.Advance(seconds);
    Step();
}

void TestEngine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void TestEngine::RunSeconds(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool TestEngine::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    // The condition is tested before each frame and once after the last: a limit of 3 frames
    // allows 4 tests, and a limit of zero still allows one.
    for (int frames = FramesIn(maxSeconds); !done(); --frames) {
        if (frames == 0) return false;
        RunFrame();
    }
    return true;
}

void TestEngine::Press(Vec2 point) {
    Input::ReportTouch(0, Input::Phase::Down, finger = point);
    RunFrame();
}

void TestEngine::MoveTo(Vec2 point) {
    Input::ReportTouch(0, Input::Phase::Move, finger = point);
    RunFrame();
}

void TestEngine::Release() {
    Input::ReportTouch(0, Input::Phase::Up, finger);
    RunFrame();
}

void TestEngine::Tap(Vec2 point) {
    Press(point);
    Release();
}

void TestEngine::DragTo(Vec2 point, double seconds) {
    const Vec2 start = finger;
    // At least one frame, so the division holds and the last move lands exactly on `point`.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int i = 1; i <= frames; ++i) MoveTo(Lerp(start, point, static_cast<float>(i) / static_cast<float>(frames)));
}

void TestEngine::PressBack() {
    Input::ReportBack();
    RunFrame();
}

Vec2 TestEngine::At(float x, float y) {
    return Screen::Size() * Vec2(x, y);
}

void TestEngine::AddResource(const std::filesystem::path& file, std::string_view bytes) {
    const auto path = folder.Path() / AddedResources / file;
    FileSystem::Disk().CreateFolder(path.parent_path());
    FileSystem::Disk().Write(path, bytes);
}

void TestEngine::AddPicture(std::string_view path, Vec2i size) {
    const std::vector<Color32> white(static_cast<std::size_t>(size.x) * size.y);
    AddResource(std::string(path) + ".png", EncodePng(size, white));
}

int TestEngine::FramesIn(double seconds) const {
    // Rounds up, with slack for floating-point noise: at 60 frames a second 0.12 s is 7.2 frames
    // and gives 8, while 6.00001 stays 6.
    return static_cast<int>(std::ceil(seconds / frameSeconds - 1e-4));
}

} // namespace ostravel
