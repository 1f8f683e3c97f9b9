#pragma once

namespace ostravel {

/// How the player may take a bag.
struct BagAccess {
    bool tap = false;
    bool drag = false;
    bool forced = false; // opened although it is covered, because nothing else could move

    bool IsFullyOpen() const { return tap || forced; }
    bool operator==(const BagAccess&) const = default;
};

} // namespace ostravel
