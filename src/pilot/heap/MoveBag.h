#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Sequence.h"
#include "pilot/heap/PilotBag.h"

namespace ostravel {

/// Eases a bag that the physics has let go of to a pose, and its size to `scaleFactor` times what it is now.
Sequence MoveBag(Handle<PilotBag> bag, Vec3 end, Quat rotation, float duration, float scaleFactor);

} // namespace ostravel
