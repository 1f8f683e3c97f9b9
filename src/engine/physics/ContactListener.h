#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace ostravel {

struct ContactPoint {
    Vec3 point;
    Vec3 normal; // from the other collider toward the listener's body
};

struct Collision {
    Collider* other = nullptr;
    Vec3 relativeVelocity; // of the other side against the listener's body, from before the solve
    std::vector<ContactPoint> contacts;
};

/// Implemented by a component on a body's object that wants to hear, after each step, of the contacts that began in it.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void OnContact(const Collision& collision) = 0;
};

} // namespace ostravel
