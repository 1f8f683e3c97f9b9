#pragma once

#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider.h"
#include "hall/ConveyorLane.h"

#include <optional>
#include <vector>

namespace ostravel {

struct PlayfieldBag;

/// The solids of one lane. The belt box's z runs from the dock to the receiver.
struct LaneContacts {
    Handle<ConveyorLane> lane;
    Handle<BoxCollider> beltContact;
    std::vector<Handle<BoxCollider>> beltFrames; // the receiver's two sides and its header

    /// Switches the belt box on exactly while the belt can be seen.
    void FollowBelt() const;

    // These look straight down on the belt box, and keep the height of the points that they are given.
    bool Covers(Vec3 point) const;
    Vec3 Nearest(Vec3 point) const;
    /// Where the segment leaves the belt, widened by the padding, or its end if that lies on it. None when it misses.
    std::optional<Vec3> LastPointOnBelt(Vec3 from, Vec3 to, float padding) const;
    /// The point, moved back along the belt until the bag would clear the receiver there. None when it fits nowhere.
    std::optional<Vec3> ClearOfReceiver(Vec3 point, const PlayfieldBag& bag) const;
};

} // namespace ostravel
