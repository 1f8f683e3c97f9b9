#pragma once

#include "engine/ui/Graphic.h"

namespace ostravel {

/// Three rising bars on a base line.
class StatisticsChartGraphic final : public Graphic {
private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;
};

} // namespace ostravel
