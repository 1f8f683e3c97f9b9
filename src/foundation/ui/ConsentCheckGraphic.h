#pragma once

#include "engine/ui/Graphic.h"

namespace ostravel {

/// A check mark.
class ConsentCheckGraphic final : public Graphic {
private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;
};

} // namespace ostravel
