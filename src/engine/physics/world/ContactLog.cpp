#include "engine/physics/world/ContactLog.h"

#include "engine/core/Guarded.h"
#include "engine/physics/world/ContactSide.h"

#include <utility>

namespace ostravel {
namespace {

std::uint64_t KeyOf(const btPersistentManifold& manifold) {
    const std::uint64_t a = ContactSide::Of(manifold, 0).collider.TrackedIdentity().serial;
    const std::uint64_t b = ContactSide::Of(manifold, 1).collider.TrackedIdentity().serial;
    return std::min(a, b) << 32 | std::max(a, b);
}

} // namespace

void ContactLog::Observe(std::span<btPersistentManifold* const> manifolds) {
    std::swap(touches, earlierTouches);
    touches.clear();
    for (std::size_t i = 0; i < manifolds.size(); ++i)
        if (manifolds[i]->getNumContacts() > 0) touches.push_back({KeyOf(*manifolds[i]), i});
    std::ranges::sort(touches);

    for (const Touch& touch : touches) {
        if (std::ranges::binary_search(earlierTouches, touch.pair, {}, &Touch::pair)) continue;
        for (const int side : {0, 1}) Note(touch.pair, *manifolds[touch.manifold], side);
    }
}

void ContactLog::Report() {
    for (const Notice& notice : std::exchange(notices, {})) Deliver(notice);
}

void ContactLog::Clear() {
    *this = {};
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
        const Vec3 normal = FromBullet(point.m_normalWorldOnB);
        notice->collision.contacts.push_back({FromBullet(point.m_positionWorldOnB), side == 0 ? normal : -normal});
    }
}

void ContactLog::Deliver(const Notice& notice) {
    // By index, as a listener may add components.
    for (std::size_t i = 0; notice.body && notice.other && i < notice.body->Object().Components().size(); ++i) {
        Component& component = *notice.body->Object().Components()[i];
        auto* listener = dynamic_cast<ContactListener*>(&component);
        if (listener && component.IsLive()) Guarded([&] { listener->OnContact(notice.collision); });
    }
}

} // namespace ostravel
