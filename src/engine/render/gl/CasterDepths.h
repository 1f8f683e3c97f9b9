#pragma once

#include "engine/render/gl/Painter.h"
#include "engine/render/gl/TextureUnit.h"

namespace ostravel {

/// A depth map of the shadow casters, drawn again only when they or its view have changed.
class CasterDepths {
public:
    /// Brings the map up to date and binds it to the unit.
    void Prepare(Painter& painter, std::span<const DrawItem> casters, const Mat4& worldToClip, Vec2i size,
                 TextureUnit unit);

private:
    bool Shows(std::span<const DrawItem> casters, const Mat4& worldToClip, Vec2i size) const;
    void Remember(std::span<const DrawItem> casters, const Mat4& worldToClip);

    std::optional<Surface> map;
    DrawList shown;
    std::vector<std::pair<Handle<Mesh>, int>> revisions;
    Mat4 shownView;
};

} // namespace ostravel
