#pragma once

#include "engine/scene/Sequence.h"
#include "hall/lane/LaneArtwork.h"
#include "hall/lane/LaneParts.h"

namespace ostravel {

// How a lane's parts move when it is repaired or refuses a bag. All run on game time, and skip a part that the lane
// lacks.

Sequence NodToolbox(Handle<SceneObject> toolbox);
/// Shows the bridge in the way that suits the lane's tier of art.
Sequence RevealBridge(const LaneArtwork& artwork, const LaneParts& parts);
Sequence PutToolboxAway(Handle<SceneObject> toolbox);
/// Leaves the lights for the caller to restore.
Sequence PulseRed(LaneParts parts);

/// Undoes what a repair, finished or not, has done to the parts.
void UndoRepair(const LaneParts& parts);

} // namespace ostravel
