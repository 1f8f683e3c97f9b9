/*
 * Flattens the object tree into a depth-first list of nodes, then walks it to hand placement,
 * opacity and clip down from parent to child. The list is collected again only when the tree's
 * stamp changes, while the walk runs at each call.
 */
#include "engine/ui/CanvasLayout.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/GroupOpacity.h"
#include "engine/ui/RectMask.h"

namespace ostravel {
namespace {

Rect Narrowed(const std::optional<Rect>& clip, const Rect& area) {
    if (!clip) return area;
    const Vec2 min = glm::max(clip->Min(), area.Min());
    // Areas that do not meet give an empty clip, not an inverted one: 0 to 10 with 20 to 30
    // becomes 20 to 20.
    return Rect::FromCorners(min, glm::max(min, glm::min(clip->Max(), area.Max())));
}

bool IsLive(const Component* component) {
    return component && component->IsLive();
}

} // namespace

std::span<const PlacedGraphic> CanvasLayout::Place(const SceneObject& root, const UiPlacement& rootPlacement) {
    if (treeStamp != root.TreeStamp()) {
        treeStamp = root.TreeStamp();
        nodes.clear();
        Collect(root);
        nodes.front().rect = nullptr; // the canvas places its own object
    }
    placed.clear();
    PlaceBranch(0, {.placement = rootPlacement});
    return placed;
}

void CanvasLayout::Collect(const SceneObject& object) {
    const std::size_t index = nodes.size();
    nodes.push_back(
        {&object, object.Get<UiRect>(), object.Get<GroupOpacity>(), object.Get<RectMask>(), object.Get<Graphic>(), 0});
    for (const SceneObject* child : object.Children()) Collect(*child);
    // Set by index, as the children's nodes may have moved the list's memory. A leaf at 3 ends at
    // 4.
    nodes[index].end = nodes.size();
}

void CanvasLayout::PlaceBranch(std::size_t index, PlacedGraphic inherited) {
    const Node& node = nodes[index];
    UiPlacement& placement = inherited.placement;
    if (node.rect) placement = node.rect->PlaceIn(placement);
    if (IsLive(node.group)) inherited.opacity *= node.group->Alpha();
    if (IsLive(node.graphic))
        placed.push_back(
            {node.graphic, placement, inherited.opacity, node.graphic->IsMaskable() ? inherited.clip : std::nullopt});
    // Comes after the graphic is placed, so a mask clips what is below its object but not the
    // object's own graphic.
    if (IsLive(node.mask)) inherited.clip = Narrowed(inherited.clip, placement.toScreen.Apply(placement.rect));

    // Jumping to a child's end reaches its next sibling, and so passes over an inactive branch
    // whole.
    for (std::size_t child = index + 1; child < node.end; child = nodes[child].end)
        if (nodes[child].object->IsActiveSelf()) PlaceBranch(child, inherited);
}

} // namespace ostravel
