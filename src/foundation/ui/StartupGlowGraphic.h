#pragma once

#include "engine/ui/Graphic.h"

namespace ostravel {

/// A soft elliptical glow that fades to nothing at the rectangle's sides.
class StartupGlowGraphic final : public Graphic {
private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;
};

} // namespace ostravel
