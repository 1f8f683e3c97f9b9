#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/art/RidazorPalette.h"
#include "foundation/art/RuntimeShapeFactory.h"

#include <initializer_list>
#include <string>

namespace ostravel {

/// One row of a table of tinted shapes, from which the hall is drawn when its artwork is missing.
struct ShapeLayer {
    int sortingOrder;
    std::string name;
    SpriteRef shape;
    Color color;
    Vec2 position;
    Vec2 size;
    float rotation = 0; // about z
    float z = 0;
};

SpriteRenderer& AddLayer(SceneObject& parent, const ShapeLayer& layer);
void AddLayers(SceneObject& parent, std::initializer_list<ShapeLayer> layers);
/// An empty child: a point of reference, or a holder for layers.
SceneObject& CreateAnchor(SceneObject& parent, std::string name, Vec2 position, float rotation = 0);

/// Short names that keep a row of such a table on one line.
namespace shapes {

inline constexpr auto& Rounded = RuntimeShapeFactory::RoundedRectangle;
inline constexpr auto& Circle = RuntimeShapeFactory::Circle;
inline constexpr auto& SoftCircle = RuntimeShapeFactory::SoftCircle;
inline constexpr auto& Hex = RidazorPalette::Hex;

} // namespace shapes

} // namespace ostravel
