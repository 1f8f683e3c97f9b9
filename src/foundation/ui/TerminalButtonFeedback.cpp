#include "foundation/ui/TerminalButtonFeedback.h"

#include "engine/core/Time.h"

namespace ostravel {
namespace {

constexpr float PressedScale = 0.98f;
constexpr float EaseRate = 22;   // per second
constexpr float Arrived = 1e-5f; // rounding would leave the ease just short, and the caption off the pixel grid

} // namespace

void TerminalButtonFeedback::OnFrame() {
    const Vec3 target(Pressed() ? PressedScale : 1);
    const Vec3 scale = Lerp(Object().LocalScale(), target, EaseFactor(EaseRate, Time::UnscaledDelta()));
    Object().SetLocalScale(Distance(scale, target) < Arrived ? target : scale);
}

void TerminalButtonFeedback::OnDisable() {
    PressWatcher::OnDisable();
    Object().SetLocalScale(1);
}

} // namespace ostravel
