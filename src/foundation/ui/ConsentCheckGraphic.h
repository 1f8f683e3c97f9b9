#pragma once

#include "engine/ui/SmoothGraphic.h"

namespace ostravel {

/// A check mark.
class ConsentCheckGraphic final : public SmoothGraphic {
private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;
};

} // namespace ostravel
