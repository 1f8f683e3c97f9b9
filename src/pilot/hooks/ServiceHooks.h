#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Assets.h"
#include "engine/scene/Sequence.h"

#include <vector>

namespace ostravel {

class PilotBag;
class SceneObject;

/// The cart that collects the last bags when they are all yellow and their lane is broken.
class ServiceHooks {
public:
    virtual ~ServiceHooks() = default;

    /// Started whenever the cart is due and the last run has ended.
    virtual Sequence DirectFinishService() { co_return; }
    /// A new heap: no bag is pending or assisted.
    virtual void ServiceReset() {}
    virtual void ClearServiceCart(SceneObject& /*cart*/, const std::vector<Handle<PilotBag>>& /*cargo*/,
                                  std::vector<MaterialRef>& /*temporaryMaterials*/) {}
};

} // namespace ostravel
