#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"

#include <cstdint>
#include <span>
#include <vector>

class btPersistentManifold;

namespace ostravel {

struct ContactSide;

/// Notices which pairs of colliders begin to touch, and tells the bodies' listeners once the step is over.
class ContactLog {
public:
    /// Before a substep's manifolds are looked at, with room for each of them.
    void Prepare(std::size_t manifolds);
    /// Notes what touches in a manifold that has points, from the two sides Bullet gives it. Any thread may look at a
    /// manifold, each one once, and it only reads the colliders.
    void Look(std::size_t manifold, const ContactSide& first, const ContactSide& second);
    /// Once every manifold with points has been looked at, before they are solved, finds the pairs that have begun to
    /// touch. It reads only the points' places, normals and pieces, and the bodies' velocities.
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

    /// The pairs that touch in a substep, in a table of open places.
    class PairSet {
    public:
        void Clear(std::size_t room);
        void Insert(PairKey pair);
        bool Contains(PairKey pair) const;

    private:
        std::size_t PlaceOf(PairKey pair) const;

        std::vector<PairKey> places; // no pair is 0, as no live collider's serial is
        int shift = 64;
    };

    struct Notice {
        PairKey pair;
        Handle<RigidBody> body;
        Handle<Collider> other;
        Collision collision;
    };

    void Note(PairKey pair, const btPersistentManifold& manifold, int side);
    static void Deliver(const Notice& notice);

    static constexpr PairKey Apart = 0; // a manifold without points

    std::vector<PairKey> looked; // each manifold's pair, or Apart
    PairSet touching, earlierTouching;
    std::vector<Touch> begun; // sorted
    std::vector<Notice> notices;
};

} // namespace ostravel
