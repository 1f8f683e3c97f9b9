/*
 * Turns table rows into tinted sprites under a parent and makes empty children to serve as
 * anchors, for the hall and the lanes alike.
 */
#include "hall/ShapeLayer.h"

namespace ostravel {

SpriteRenderer& AddLayer(SceneObject& parent, const ShapeLayer& layer) {
    SpriteRenderer& renderer = RuntimeShapeFactory::AddSprite(
        parent, layer.name, layer.shape, layer.color, Vec3(layer.position, layer.z), layer.size, layer.sortingOrder);
    // The angle is set afterwards, since the call above takes a position and size but no rotation.
    renderer.Object().SetLocalRotation(Euler(0, 0, layer.rotation));
    return renderer;
}

void AddLayers(SceneObject& parent, std::initializer_list<ShapeLayer> layers) {
    for (const ShapeLayer& layer : layers) AddLayer(parent, layer);
}

// The position and angle are relative to the parent, so an anchor follows when the parent moves.
SceneObject& CreateAnchor(SceneObject& parent, std::string name, Vec2 position, float rotation) {
    SceneObject& anchor = parent.CreateChild(std::move(name));
    anchor.SetLocalPosition(Vec3(position, 0));
    anchor.SetLocalRotation(Euler(0, 0, rotation));
    return anchor;
}

} // namespace ostravel
