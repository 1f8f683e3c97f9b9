#include "engine/core/Tracked.h"

namespace ostravel {
namespace {

constinit std::vector<std::uint32_t> freeSlots;
constinit std::uint32_t lastSerial = 0;

} // namespace

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(serials.size()));
        serials.push_back(0);
    }
    identity = {freeSlots.back(), ++lastSerial};
    freeSlots.pop_back();
    serials[identity.slot] = identity.serial;
}

Tracked::~Tracked() {
    serials[identity.slot] = 0;
    freeSlots.push_back(identity.slot);
}

} // namespace ostravel
