#pragma once

#include <cstdint>
#include <vector>

namespace ostravel {

/// Base of everything that a Handle can point to.
class Tracked {
public:
    /// Names one object for good: serial numbers rise with creation and are never used twice.
    struct Identity {
        std::uint32_t slot = 0;
        std::uint32_t serial = 0;
    };

    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Identity TrackedIdentity() const { return identity; }
    static bool IsAlive(Identity identity) { return identity.serial != 0 && serials[identity.slot] == identity.serial; }

private:
    static constinit inline std::vector<std::uint32_t> serials; // by slot; 0 marks a free one

    Identity identity;
};

} // namespace ostravel
