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
    static bool IsAlive(Identity identity) {
        return identity.serial != 0 && Serials()[identity.slot] == identity.serial;
    }

private:
    /// By slot; 0 marks a free one. Never destroyed, because static caches in other files may let their last
    /// tracked objects go while the program exits.
    static std::vector<std::uint32_t>& Serials() {
        static auto* const serials = new std::vector<std::uint32_t>;
        return *serials;
    }

    Identity identity;
};

} // namespace ostravel
