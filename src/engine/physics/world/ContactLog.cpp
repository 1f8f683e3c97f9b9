/*
 * Finds the pairs of colliders that touch in this substep but did not in the one before, and keeps
 * a notice of each until the listeners can be told. Each substep runs Prepare, then Look, then
 * Observe; Look may run on many threads because each call writes only its manifold's own entry.
 * Notices gather over the substeps until Report hands them out.
 */
#include "engine/physics/world/ContactLog.h"

#include "engine/core/Guarded.h"
#include "engine/physics/world/ContactSide.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace ostravel {

void ContactLog::Prepare(std::size_t manifolds) {
    looked.assign(manifolds, Apart);
}

void ContactLog::Look(std::size_t manifold, const ContactSide& first, const ContactSide& second) {
    const std::uint64_t a = first.collider.TrackedIdentity().serial;
    const std::uint64_t b = second.collider.TrackedIdentity().serial;
    // The order of the sides does not matter: serials 7 and 3 give 3 << 32 | 7 either way. Both
    // halves stay apart only while serials fit in 32 bits.
    looked[manifold] = std::min(a, b) << 32 | std::max(a, b);
}

void ContactLog::Observe(std::span<btPersistentManifold* const> manifolds) {
    std::swap(touching, earlierTouching);
    touching.Clear(manifolds.size());
    begun.clear();
    for (std::size_t i = 0; i < manifolds.size(); ++i) {
        if (looked[i] == Apart) continue;
        touching.Insert(looked[i]);
        if (!earlierTouching.Contains(looked[i])) begun.push_back({looked[i], i});
    }
    // By pair, then by manifold, so the notices do not depend on the order in which the manifolds
    // came.
    std::ranges::sort(begun);
    for (const Touch& touch : begun)
        for (const int side : {0, 1}) Note(touch.pair, *manifolds[touch.manifold], side);
}

void ContactLog::Report() {
    // The list is emptied before the first listener runs, so nothing a listener sets off can
    // change the one being walked.
    for (const Notice& notice : std::exchange(notices, {})) Deliver(notice);
}

void ContactLog::Clear() {
    *this = {};
}

void ContactLog::PairSet::Clear(std::size_t room) {
    // At most half full, so that a search soon comes to an open place.
    const int bits = std::bit_width(std::max<std::size_t>(room, 8) * 2 - 1);
    // Room for 100 pairs gives bit_width(199) = 8, so 256 places and a shift of 56.
    shift = 64 - bits;
    places.assign(std::size_t{1} << bits, Apart);
}

void ContactLog::PairSet::Insert(PairKey pair) {
    const std::size_t mask = places.size() - 1;
    for (std::size_t place = PlaceOf(pair);; place = (place + 1) & mask) {
        if (places[place] == pair) return;
        if (places[place] == Apart) {
            places[place] = pair;
            return;
        }
    }
}

bool ContactLog::PairSet::Contains(PairKey pair) const {
    // A set not yet cleared has no places, and its shift of 64 would be undefined.
    if (places.empty()) return false;
    const std::size_t mask = places.size() - 1;
    for (std::size_t place = PlaceOf(pair); places[place] != Apart; place = (place + 1) & mask)
        if (places[place] == pair) return true;
    return false;
}

std::size_t ContactLog::PairSet::PlaceOf(PairKey pair) const {
    constexpr PairKey Spread = 0x9e3779b97f4a7c15; // Fibonacci hashing: the top bits of the product
    return static_cast<std::size_t>((pair * Spread) >> shift);
}

void ContactLog::Note(PairKey pair, const btPersistentManifold& manifold, int side) {
    const ContactSide own = ContactSide::Of(manifold, side);
    const ContactSide other = ContactSide::Of(manifold, 1 - side);
    RigidBody* body = own.simulated.Group().Body();
    if (!body) return;

    // A mesh has a manifold for each of its pieces, and they make one notice.
    auto notice =
        std::ranges::find_if(notices, [&](const Notice& n) { return n.pair == pair && n.body.Get() == body; });
    if (notice == notices.end()) {
        const Vec3 relativeVelocity = other.simulated.Velocity() - own.simulated.Velocity();
        notice = notices.insert(notice, {pair, body, other.collider, {&other.collider, relativeVelocity, {}}});
    }
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // The normal is turned for side 1, so each body gets one that points toward itself.
        const Vec3 normal = FromBullet(point.m_normalWorldOnB);
        notice->collision.contacts.push_back({FromBullet(point.m_positionWorldOnB), side == 0 ? normal : -normal});
    }
}

// Both handles are asked again before each component, as a listener may destroy the body or the
// other collider.
void ContactLog::Deliver(const Notice& notice) {
    // By index, as a listener may add components.
    for (std::size_t i = 0; notice.body && notice.other && i < notice.body->Object().Components().size(); ++i) {
        Component& component = *notice.body->Object().Components()[i];
        auto* listener = dynamic_cast<ContactListener*>(&component);
        if (listener && component.IsLive()) Guarded([&] { listener->OnContact(notice.collision); });
    }
}

} // namespace ostravel
