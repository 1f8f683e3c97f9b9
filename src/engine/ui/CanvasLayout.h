#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/PlacedGraphic.h"

#include <span>

namespace ostravel {

class GroupOpacity;
class RectMask;
class UiRect;

/// Places the graphics of one canvas. It looks components up only when the tree has changed, so a pass is a few
/// multiplications for each active object.
class CanvasLayout {
public:
    /// In drawing order; valid until the next call or the next change of the tree.
    std::span<const PlacedGraphic> Place(const SceneObject& root, const UiPlacement& rootPlacement);

private:
    struct Node {
        const SceneObject* object;
        const UiRect* rect;
        const GroupOpacity* group;
        const RectMask* mask;
        Graphic* graphic;
        std::size_t end; // of its branch among the nodes
    };

    void Collect(const SceneObject& object);
    void PlaceBranch(std::size_t index, PlacedGraphic inherited);

    std::vector<Node> nodes; // depth first
    std::optional<std::uint64_t> treeStamp;
    std::vector<PlacedGraphic> placed;
};

} // namespace ostravel
