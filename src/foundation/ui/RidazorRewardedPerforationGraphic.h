#pragma once

#include "engine/ui/SmoothGraphic.h"

namespace ostravel {

/// The dashed line at which the advert ticket's stub would tear.
class RidazorRewardedPerforationGraphic final : public SmoothGraphic {
private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;
};

} // namespace ostravel
