/*
 * Holds one callback, which the first hard enough contact within four seconds of arming uses up.
 */
#include "pilot/flight/ReturnLandingSound.h"

#include "engine/core/Time.h"

namespace ostravel {

void ReturnLandingSound::Arm(std::function<void()> callback) {
    constexpr float Patience = 4;
    landed = std::move(callback);
    until = Time::Now() + Patience;
}

void ReturnLandingSound::OnContact(const Collision& collision) {
    constexpr float SoftestSquared = 0.1f;
    // The callback is cleared before it runs, so it may arm the sound again.
    if (landed && Time::Now() <= until && SquaredLength(collision.relativeVelocity) >= SoftestSquared)
        std::exchange(landed, nullptr)();
}

} // namespace ostravel
