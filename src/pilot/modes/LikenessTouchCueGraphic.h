#pragma once

#include "engine/ui/Graphic.h"
#include "pilot/heap/ExtractionPlan.h"

namespace ostravel {

/// The likeness mode's mark under the finger: an arrow on a bag that must be pulled out, otherwise a soft ring, amber
/// on a bag that cannot be taken.
class LikenessTouchCueGraphic final : public Graphic {
public:
    /// The point and the direction are in fractions of its rectangle; `progress`, from 0 to 1, widens the ring.
    void SetCue(Vec2 at, Vec2 toward, ExtractionState bagState, bool showDirection, float alpha, float progress);
    /// How far the point can go along a unit direction and stay the margin away from the rectangle's edges.
    static float AvailableReach(Vec2 from, Vec2 along, const Rect& rect, float margin);

protected:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

private:
    /// False when it has no room.
    bool AddArrow(UiMesh& mesh, const Rect& rect, float unit) const;
    void AddRing(UiMesh& mesh, Vec2 center, float unit) const;

    Vec2 point;
    Vec2 direction;
    ExtractionState state = ExtractionState::Blocked;
    bool hasDirection = false;
    float opacity = 0;
    float pulse = 0;
};

} // namespace ostravel
