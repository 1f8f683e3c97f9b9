#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace ostravel {

class FillSounds;
class PilotBag;

/// Passes a bag's knocks on to the fill's sounds, at most a few a second.
class FillImpact final : public Component, public ContactListener {
public:
    FillImpact(FillSounds& sounds, const PilotBag& bag) : sounds(sounds), bag(bag) {}

    void OnContact(const Collision& collision) override;

private:
    FillSounds& sounds;
    const PilotBag& bag;
    float last = -10; // game time of the last report
};

} // namespace ostravel
