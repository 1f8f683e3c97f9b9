#pragma once

#include "engine/ui/SmoothGraphic.h"

namespace ostravel {

/// Three rising bars on a base line.
class StatisticsChartGraphic final : public SmoothGraphic {
private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;
};

} // namespace ostravel
