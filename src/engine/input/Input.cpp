/*
 * Gathers pointer and back events as they arrive and turns them into a state that stands still for
 * a whole frame. The Report functions only store what they are told. BeginFrame, run before the
 * frame's readers, clears the last frame's flags and then applies the stored reports in order, up
 * to the first that must wait. The getters hand out views of that one shared state, so read them
 * before the next BeginFrame or Reset, which may erase touches.
 */
#include "engine/input/Input.h"

#include <utility>
#include <vector>

namespace ostravel {
namespace {

constexpr int MouseId = -1;

struct Report {
    int id;
    Input::Phase phase;
    Vec2 position;
};

struct State {
    std::vector<Report> reports;
    bool backReported = false;
    Touch mouse;
    std::vector<Touch> touches;
    // Set just before the first entry joins an empty touches and cleared before that entry is
    // erased, so while it is true touches.front() exists.
    bool firstIsPrimary = false;
    bool backPressed = false;
} state;

bool HasEnded(const Touch& touch) {
    return touch.releasedThisFrame || touch.cancelled;
}

// Only a Down enters a new finger; a Move, Up or Cancel of an unknown id gives null and is
// dropped.
Touch* PointerFor(const Report& report) {
    if (report.id == MouseId) return &state.mouse;
    const auto found = std::ranges::find(state.touches, report.id, &Touch::id);
    if (found != state.touches.end()) return &*found;
    if (report.phase != Input::Phase::Down) return nullptr;
    if (state.touches.empty()) state.firstIsPrimary = true;
    Touch& landed = state.touches.emplace_back();
    landed.id = report.id;
    return &landed;
}

/// A press that follows a release waits a frame, and so does all after it, so that no click is lost or moved.
bool MustWait(const Report& report) {
    // With Down, Up, Down queued, the first two show as one click in this frame and the last Down
    // waits for the next.
    if (report.id == MouseId) return HasEnded(state.mouse);
    return report.phase == Input::Phase::Down && std::ranges::any_of(state.touches, HasEnded);
}

// An Up or Cancel counts only while the pointer is held, so a stray one moves the position but
// sets no flag.
void Apply(const Report& report, Touch& pointer) {
    pointer.position = report.position;
    if (report.phase == Input::Phase::Down) {
        pointer.pressPosition = report.position;
        pointer.pressedThisFrame = pointer.held = true;
    } else if (report.phase != Input::Phase::Move && std::exchange(pointer.held, false)) {
        (report.phase == Input::Phase::Up ? pointer.releasedThisFrame : pointer.cancelled) = true;
    }
}

void ForgetLastFrame() {
    // Must come before the erase, after which front() would be another finger. If 3 and then 4
    // land and 3 lifts, 4 does not become primary.
    if (!state.touches.empty() && HasEnded(state.touches.front())) state.firstIsPrimary = false;
    std::erase_if(state.touches, HasEnded);
    for (Touch& touch : state.touches) touch.pressedThisFrame = false;
    state.mouse.pressedThisFrame = state.mouse.releasedThisFrame = state.mouse.cancelled = false;
}

} // namespace

const PointerState& Input::Mouse() {
    return state.mouse;
}

std::span<const Touch> Input::Touches() {
    return state.touches;
}

const Touch* Input::PrimaryTouch() {
    return state.firstIsPrimary ? &state.touches.front() : nullptr;
}

const PointerState& Input::Pointer() {
    return state.firstIsPrimary ? state.touches.front() : state.mouse;
}

bool Input::BackPressed() {
    return state.backPressed;
}

void Input::ReportMouse(Phase phase, Vec2 position) {
    state.reports.push_back({MouseId, phase, position});
}

void Input::ReportTouch(int id, Phase phase, Vec2 position) {
    state.reports.push_back({id, phase, position});
}

void Input::ReportBack() {
    state.backReported = true;
}

void Input::Reset() {
    state = {};
}

void Input::BeginFrame() {
    ForgetLastFrame();
    state.backPressed = std::exchange(state.backReported, false);
    auto report = state.reports.begin();
    for (; report != state.reports.end() && !MustWait(*report); ++report)
        if (Touch* pointer = PointerFor(*report)) Apply(*report, *pointer);
    state.reports.erase(state.reports.begin(), report);
}

} // namespace ostravel
