#pragma once

#include "engine/ui/Graphic.h"

namespace ostravel {

/// A rectangle with fully rounded ends that grows lighter toward the top.
class StartupPillGraphic final : public Graphic {
private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;
};

} // namespace ostravel
