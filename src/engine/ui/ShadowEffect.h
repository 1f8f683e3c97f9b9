#pragma once

#include "engine/ui/MeshEffect.h"

namespace ostravel {

/// Draws a moved copy of the graphic behind it.
class ShadowEffect final : public MeshEffect {
public:
    explicit ShadowEffect(Color color, Vec2 distance = {1, -1}) : color(color), distance(distance) {}

    void Modify(UiMesh& mesh, const Rect&) const override { AddShadows(mesh, color, {distance}); }

private:
    Color color;
    Vec2 distance; // canvas units
};

} // namespace ostravel
