/*
 * Holds the shared settings, the rendering event and the current device as process-wide state
 * behind static accessors.
 */
#include "engine/render/RenderSettings.h"

namespace ostravel {
namespace {

GraphicsDevice currentDevice = GraphicsDevice::None;

} // namespace

RenderSettings& RenderSettings::Current() {
    static RenderSettings current;
    return current;
}

GraphicsDevice RenderSettings::Device() {
    return currentDevice;
}

Event<std::span<Camera* const>>& RenderSettings::BeginRendering() {
    static Event<std::span<Camera* const>> event;
    return event;
}

void RenderSettings::Reset() {
    // Assigned in place, so references from `Current` stay valid. The device is left as it was
    // set.
    Current() = {};
    BeginRendering().Clear();
}

void RenderSettings::SetDevice(GraphicsDevice device) {
    currentDevice = device;
}

} // namespace ostravel
