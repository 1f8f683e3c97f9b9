#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

#include <functional>

namespace ostravel {

/// Calls back once when a bag that was slung back lands, if it does so soon and hard enough to be heard.
class ReturnLandingSound final : public Component, public ContactListener {
public:
    void Arm(std::function<void()> callback);
    void Disarm() { landed = nullptr; }

    void OnContact(const Collision& collision) override;

private:
    std::function<void()> landed;
    float until = 0; // game time
};

} // namespace ostravel
