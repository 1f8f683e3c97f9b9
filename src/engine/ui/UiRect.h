#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiPlacement.h"

namespace ostravel {

/// Places its object within the parent's rectangle; at first it fills it, as an object without one does. Anchors are
/// fractions of the parent, y up, and may leave 0..1; all else is in canvas units. The object's local scale and its
/// turn about z act about the pivot; its position is not used.
class UiRect final : public Component {
public:
    UiRect() = default;
    UiRect(Vec2 min, Vec2 max) : anchorMin(min), anchorMax(max) {}

    /// Where any object of a canvas lies at this moment, active or not.
    static UiPlacement PlacementOf(const SceneObject& object);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Rect Anchors() const { return Rect::FromCorners(anchorMin, anchorMax); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(const Rect& area) { SetAnchors(area.Min(), area.Max()); }
    void SetAnchorMin(Vec2 value) { anchorMin = value; }
    void SetAnchorMax(Vec2 value) { anchorMax = value; }
    /// A fixed size, with the pivot at one point of the parent.
    void Pin(Vec2 anchor, Vec2 size);

    /// How far it is moved from where the anchors put it.
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) { offset = value; }
    /// What is added to the size between the anchors.
    Vec2 ExtraSize() const { return extraSize; }
    void SetExtraSize(Vec2 value) { extraSize = value; }
    /// Fractions of its own size.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { pivot = value; }

    /// From now on the largest rectangle of that width to height inside the parent, whatever the anchors.
    void FitInParent(float aspect);
    /// From now on the smallest such rectangle that covers the parent.
    void CoverParent(float aspect);

    /// About the pivot.
    Rect LocalRect() const { return PlacementOf(Object()).rect; }
    Vec2 Size() const { return LocalRect().Size(); }
    /// The upright box around it, in pixels.
    Rect ScreenRect() const;
    Vec2 LocalToScreen(Vec2 point) const { return PlacementOf(Object()).toScreen.Apply(point); }
    Vec2 ScreenToLocal(Vec2 point) const { return PlacementOf(Object()).toScreen.Undo(point); }
    bool ContainsScreenPoint(Vec2 point) const { return PlacementOf(Object()).Contains(point); }

    // For the canvas.
    UiPlacement PlaceIn(const UiPlacement& parent) const;

private:
    enum class Sizing { Anchors, Fit, Cover };

    Rect AreaIn(const Rect& parent) const;

    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 offset;
    Vec2 extraSize;
    Vec2 pivot{0.5f, 0.5f};
    Sizing sizing = Sizing::Anchors;
    float aspectRatio = 1;
};

} // namespace ostravel
