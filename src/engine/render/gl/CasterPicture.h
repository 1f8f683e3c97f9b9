#pragma once

#include "engine/render/gl/Painter.h"

namespace ostravel {

/// Remembers what a map of the shadow casters shows, so that it is drawn again only when that has changed.
class CasterPicture {
public:
    /// The least box around the casters, along the axes of the rotation. There is at least one.
    static Bounds BoundsAlong(Quat rotation, std::span<const DrawItem> casters);

    /// Takes these as what the map shows from now on; false when it already does.
    bool Update(std::span<const DrawItem> casters, const ViewUniforms& view);
    void Draw(Painter& painter, std::string_view shaderPath);

private:
    DrawList shown;
    std::vector<std::pair<Handle<Mesh>, int>> revisions;
    ViewUniforms shownView;
};

} // namespace ostravel
