#pragma once

namespace ostravel {

/// How the player may take a bag.
struct BagAccess {
    bool tap = false;
    bool drag = false;
    bool forcedAccessible = false; // opened although it is covered, because nothing else could move

    bool IsFullyOpen() const { return tap || forcedAccessible; }
    bool operator==(const BagAccess&) const = default;
};

} // namespace ostravel
