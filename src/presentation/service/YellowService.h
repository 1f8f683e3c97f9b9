#pragma once

#include "pilot/PilotFamily.h"

namespace ostravel {

class Availability;
class CartLoader;
class PileSettle;
class ServiceCartPresentation;

/// Sends the cart for the last bags when they are all yellow and their lane is still broken.
class YellowService final : PilotFamily, public ServiceHooks {
public:
    YellowService(const PilotContext& context, PileSettle& settle, Availability& availability, CartLoader& loader)
        : PilotFamily(context), settle(settle), availability(availability), loader(loader) {}

    /// A heap that does not come to rest is left for the next run.
    Sequence DirectFinishService() override;
    void ServiceReset() override;
    void ClearServiceCart(SceneObject& cart, const std::vector<Handle<PilotBag>>& cargo,
                          std::vector<MaterialRef>& temporaryMaterials) override;

private:
    Sequence CollectPresentationYellow();
    ServiceCartPresentation& CreateCart();

    PileSettle& settle;
    Availability& availability;
    CartLoader& loader;
};

} // namespace ostravel
