#pragma once

#include "prototype2d/play/SpritePile.h"

namespace ostravel {

/// The service cart that fetches the last yellow bags while their lane is still broken.
class FinaleCart {
public:
    /// Out of sight, to the left of the platform.
    explicit FinaleCart(SceneObject& sceneRoot);

    Sequence DriveIn();
    /// One bag after the other, topmost first.
    Sequence Load(SpritePile* pile);
    /// Its object is destroyed at the end.
    Sequence DriveOff();

private:
    Handle<SceneObject> cart;
};

} // namespace ostravel
