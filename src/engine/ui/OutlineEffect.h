#pragma once

#include "engine/ui/MeshEffect.h"

namespace ostravel {

/// Four shadows, one toward each corner.
class OutlineEffect final : public MeshEffect {
public:
    explicit OutlineEffect(Color color, Vec2 distance = {1, -1}) : color(color), distance(distance) {}

    void Modify(UiMesh& mesh, const Rect&) const override {
        AddShadows(mesh, color, {distance, {distance.x, -distance.y}, {-distance.x, distance.y}, -distance});
    }

private:
    Color color;
    Vec2 distance; // canvas units
};

} // namespace ostravel
