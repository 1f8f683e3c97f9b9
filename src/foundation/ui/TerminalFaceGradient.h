#pragma once

#include "engine/ui/MeshEffect.h"

namespace ostravel {

/// Shades a button's face: darker at the bottom, lighter at the top.
class TerminalFaceGradient final : public MeshEffect {
public:
    void Modify(UiMesh& mesh, const Rect& rect) const override;
};

} // namespace ostravel
