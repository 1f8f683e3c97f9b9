/*
 * Forwards a contact's relative speed to FillSounds, then ignores this bag's contacts for 0.28
 * seconds, whether or not a sound came of it.
 */
#include "pilot/heap/FillImpact.h"

#include "engine/core/Time.h"
#include "pilot/heap/FillSounds.h"

namespace ostravel {

void FillImpact::OnContact(const Collision& collision) {
    constexpr float Gap = 0.28f;
    if (Time::Now() - last < Gap) return;
    last = Time::Now();
    sounds.FillCollision(bag, Length(collision.relativeVelocity));
}

} // namespace ostravel
