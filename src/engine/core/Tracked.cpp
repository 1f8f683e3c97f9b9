/*
 * Gives a tracked object a slot and a new serial, which the slot holds until the destructor sets
 * it to 0. A reused slot gets another serial, so old identities no longer match.
 */
#include "engine/core/Tracked.h"

namespace ostravel {
namespace {

/// Like the serials, outlives every static that holds a tracked object.
std::vector<std::uint32_t>& FreeSlots() {
    static auto* const freeSlots = new std::vector<std::uint32_t>;
    return *freeSlots;
}

constinit std::uint32_t lastSerial = 0;

} // namespace

Tracked::Tracked() {
    std::vector<std::uint32_t>& serials = Serials();
    std::vector<std::uint32_t>& freeSlots = FreeSlots();
    if (freeSlots.empty()) {
        // A new slot goes through the free list too, so the code below serves both cases.
        freeSlots.push_back(static_cast<std::uint32_t>(serials.size()));
        serials.push_back(0);
    }
    identity = {freeSlots.back(), ++lastSerial};
    freeSlots.pop_back();
    serials[identity.slot] = identity.serial;
}

Tracked::~Tracked() {
    Serials()[identity.slot] = 0;
    FreeSlots().push_back(identity.slot);
}

} // namespace ostravel
