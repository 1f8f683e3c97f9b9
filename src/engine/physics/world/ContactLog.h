#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"

#include <cstdint>
#include <span>
#include <vector>

class btPersistentManifold;

namespace ostravel {

/// Notices which pairs of colliders begin to touch, and tells the bodies' listeners once the step is over.
class ContactLog {
public:
    /// Takes all the contacts of a substep, before they are solved. It reads only the points' places, normals and
    /// pieces, and the bodies' velocities, so it may run while other threads mix the manifolds' materials.
    void Observe(std::span<btPersistentManifold* const> manifolds);
    /// The listeners may do anything to the world.
    void Report();
    void Clear();

private:
    /// The serial numbers of two colliders, the older one in the upper half.
    using PairKey = std::uint64_t;

    struct Touch {
        PairKey pair;
        std::size_t manifold;

        auto operator<=>(const Touch&) const = default;
    };

    struct Notice {
        PairKey pair;
        Handle<RigidBody> body;
        Handle<Collider> other;
        Collision collision;
    };

    void Note(PairKey pair, const btPersistentManifold& manifold, int side);
    static void Deliver(const Notice& notice);

    std::vector<Touch> touches; // sorted
    std::vector<Touch> earlierTouches;
    std::vector<Notice> notices;
};

} // namespace ostravel
