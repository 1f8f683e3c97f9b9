#pragma once

#include "engine/ui/Graphic.h"

namespace ostravel {

/// A line from the tour's card that ends in a ring on the example bag.
class TourPointerGraphic final : public Graphic {
public:
    /// In fractions of its rectangle.
    void SetPoints(Vec2 start, Vec2 end);

private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

    Vec2 from;
    Vec2 to;
};

} // namespace ostravel
