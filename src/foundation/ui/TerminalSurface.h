#pragma once

#include "engine/ui/MeshEffect.h"

namespace ostravel {

/// Turns a panel into the windows' dark glass, lit from the top left.
class TerminalSurface final : public MeshEffect {
public:
    explicit TerminalSurface(bool panel = false) : panel(panel) {}

    void Modify(UiMesh& mesh, const Rect& rect) const override;

    bool panel; // marks a window's card; the glass looks the same
};

} // namespace ostravel
