#pragma once

#include "engine/ui/Graphic.h"

namespace ostravel {

/// An untextured graphic whose edges are smooth with or without multisampling: each time its mesh is built, that is
/// painted into a picture of its size on the screen. For icons and faces, not for what changes in every frame.
class SmoothGraphic : public Graphic {
public:
    const UiMesh& DrawnMesh() override;
    TextureRef MainTexture() const override { return picture; }
    bool SnapsToPixels() const override { return true; }

private:
    UiMesh quad;
    TextureRef picture;
    int paintedBuild = 0;
};

} // namespace ostravel
