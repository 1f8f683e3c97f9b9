#pragma once

#include "engine/ui/SmoothGraphic.h"

namespace ostravel {

/// The Play button's rounded face inside its outline.
class StartupNeonFace final : public SmoothGraphic {
public:
    bool baseOnly = false; // one flat dark shape, for the button's depth; read when the mesh is next built

private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;
};

} // namespace ostravel
