#pragma once

#include "prototype2d/diagnostics/VisibleOwnerAccumulator.h"
#include "prototype2d/layout/PileLayout.h"

namespace ostravel {

/// The platform's floor as a grid of points, and the bag that is drawn on top at each.
class ProjectionGrid {
public:
    static constexpr float VisibleBodyAlphaThreshold = 0.2f;
    static constexpr float VisibleMassHalfWidth = 4.16f;
    static constexpr float VisibleMassHalfHeight = 4.48f;
    static constexpr int Columns = 105;
    static constexpr int Rows = 113;
    static constexpr int NoOwner = -1;

    struct Point {
        int column;
        int row;
        Vec2 position;
        int topOwner = NoOwner; // an index of the layout's bags
    };

    /// Throws when a bag's art is missing.
    explicit ProjectionGrid(const PileLayout& layout);

    /// Those where a bag may rest and the front wall does not hide it.
    const std::vector<Point>& UsablePoints() const { return usablePoints; }
    const VisibleOwnerAccumulator& Owner(std::size_t index) const { return owners[index]; }
    /// The points of the largest bare patch; patches that meet only at a corner are apart.
    int CalculateLargestConnectedExposedFloor() const;

private:
    void Draw(const BagSpawnData& bag, int index);

    std::vector<Point> usablePoints;
    std::vector<VisibleOwnerAccumulator> owners;
};

} // namespace ostravel
