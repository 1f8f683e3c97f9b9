/*
 * Keeps the run's settings and its exit request in one static record. Quit only notes a status:
 * the program ends when the loop that polls ExitStatus sees it.
 */
#include "engine/host/Application.h"

namespace ostravel {
namespace {

struct State {
    int targetFrameRate = 60;
    bool batchMode = false;
    // Empty until Quit is called, so that a status of 0 still counts as a request.
    std::optional<int> exitStatus;
} state;

} // namespace

std::filesystem::path Application::Folder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

int Application::TargetFrameRate() {
    return state.targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = framesPerSecond;
}

bool Application::IsBatchMode() {
    return state.batchMode;
}

void Application::SetBatchMode(bool batch) {
    state.batchMode = batch;
}

void Application::Quit(int exitStatus) {
    state.exitStatus = exitStatus;
}

std::optional<int> Application::ExitStatus() {
    return state.exitStatus;
}

void Application::Reset() {
    state = {};
}

} // namespace ostravel
