#pragma once

#include "engine/ui/MeshEffect.h"

namespace ostravel {

/// Spaces a one-line title out, centres it again and colours it from bottom to top. Its fields are read when the
/// label's mesh is next built.
class StartupTitleTreatment final : public MeshEffect {
public:
    void Modify(UiMesh& mesh, const Rect& rect) const override;

    float tracking = 0; // canvas units a character
    Color top{0.945f, 0.976f, 1, 1};
    Color bottom{0.655f, 0.725f, 0.91f, 1};
};

} // namespace ostravel
