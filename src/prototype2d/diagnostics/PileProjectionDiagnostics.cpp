/*
 * Turns a layout into the figures of PileProjectionDiagnostics by sampling it on a ProjectionGrid.
 * Building the grid does the heavy work: it settles which bag is on top at each usable point and
 * how much of each bag shows. The four passes that follow only read the grid and the layout, and
 * each fills its own fields of the result, so their order is free. Points and bags are linked by
 * topOwner, which indexes both layout.Bags and the grid's owners.
 */
#include "prototype2d/diagnostics/PileProjectionDiagnostics.h"

#include "hall/RidazorEnvironmentBuilder.h"
#include "prototype2d/diagnostics/ProjectionGrid.h"

#include <stdexcept>

namespace ostravel {
namespace {

using Diagnostics = PileProjectionDiagnostics;
using Library = LuggageSpriteLibrary;
using Point = ProjectionGrid::Point;
using ColumnCounts = std::array<int, ProjectionGrid::Columns>;

constexpr float Step = VisibleOwnerAccumulator::VisibleMassSampleStep;
constexpr float BasinY = RidazorEnvironmentBuilder::DeepPlatformBasinCenter.y;
// Vertical offsets from the basin's middle. The lower band runs from -0.3 down to -3.18, which is
// 2.88 units or about 36 sample steps.
constexpr float LowerMassTopOffset = -0.3f;
constexpr float LowerMassBottomOffset = -3.18f;
constexpr float CrownMassBottomOffset = 0.1f;
constexpr float CenterSectorHalfWidth = 1.35f;
constexpr int RobustVisibleColumnMinimumSamples = 3;
constexpr float UsableShoulderMinimumDepth = 1.52f;

struct Sector {
    int usable = 0;
    int occupied = 0;
    int substantial = 0;
};

// A whole of zero gives ofNothing instead of a division by zero, so the caller decides what an
// empty grid or an empty sector means.
float Share(int part, int whole, float ofNothing) {
    return whole > 0 ? static_cast<float>(part) / whole : ofNothing;
}

float SectorCoverage(int occupied, int usable) {
    return Share(occupied, usable, 0);
}

/// From the first column with enough samples to the last, so that a stray corner does not count.
float CalculateRobustColumnWidth(const ColumnCounts& counts, int minimum) {
    const auto isFilled = [&](int count) { return count >= minimum; };
    const auto first = std::ranges::find_if(counts, isFilled);
    if (first == counts.end()) return 0;
    // The base of the reverse iterator lies one past the last filled column, so both end columns
    // count: columns 10 to 12 give 3 * 0.08 = 0.24. Thin columns between the two ends do not
    // shorten the width.
    return (std::find_if(counts.rbegin(), counts.rend(), isFilled).base() - first) * Step;
}

bool IsInLowerBand(const Point& point) {
    return point.position.y >= BasinY + LowerMassBottomOffset && point.position.y <= BasinY + LowerMassTopOffset;
}

bool ShowsClearBag(const ProjectionGrid& grid, const Point& point) {
    // NoOwner is -1, so it has to be ruled out before the value is used as an index.
    return point.topOwner != ProjectionGrid::NoOwner && grid.Owner(point.topOwner).IsClearlyVisible();
}

void CountOwners(const PileLayout& layout, const ProjectionGrid& grid, Diagnostics& result) {
    int preferred = 0;
    for (std::size_t i = 0; i < layout.Bags.size(); ++i) {
        const LuggagePresentationOwner owner = layout.Bags[i].PresentationOwner;
        // Counted before the visibility test, so buried hard cases are included. The booleans add
        // 0 or 1.
        result.HardShellOwners += Library::IsHardShell(owner);
        if (!grid.Owner(i).IsClearlyVisible()) continue;
        ++result.ClearlyVisibleOwners;
        result.ClearlyVisibleUprightOwners += Library::IsClearlyUpright(owner);
        result.ClearlyVisibleDuffelOwners += Library::IsDuffel(owner);
        // With 200 body samples of which 130 are on top, the hidden share is 0.35 and the bag
        // counts as preferred; with 190 on top it is 0.05 and does not.
        const float hidden = 1 - grid.Owner(i).VisibleFraction();
        preferred += hidden >= 0.25f && hidden <= 0.55f;
    }
    result.PreferredOverlapOwnerRatio = Share(preferred, result.ClearlyVisibleOwners, 0);
}

void MeasureWidths(const PileLayout& layout, const ProjectionGrid& grid, Diagnostics& result) {
    ColumnCounts usable{}, footing{}, crown{};
    for (const Point& point : grid.UsablePoints()) {
        usable[point.column] += IsInLowerBand(point);
        // From here on topOwner is a real index, which the layer lookup below relies on.
        if (!ShowsClearBag(grid, point)) continue;
        footing[point.column] += IsInLowerBand(point);
        crown[point.column] += layout.Bags[point.topOwner].Layer == PileLayout::CrownLayer &&
                               point.position.y >= BasinY + CrownMassBottomOffset;
    }
    // A column of the bowl needs 1.52 / 0.08 = 19 usable samples in the band, so the shallow
    // columns at its curved ends do not widen it.
    result.UsableBowlWidth = CalculateRobustColumnWidth(usable, RoundToInt(UsableShoulderMinimumDepth / Step));
    result.LowerFootingWidth = CalculateRobustColumnWidth(footing, RobustVisibleColumnMinimumSamples);
    result.CrownWidth = CalculateRobustColumnWidth(crown, RobustVisibleColumnMinimumSamples);
}

void MeasureLowerBand(const PileLayout& layout, const ProjectionGrid& grid, Diagnostics& result) {
    Sector left, center, right;
    float pressureSum = 0;
    for (const Point& point : grid.UsablePoints()) {
        if (!IsInLowerBand(point)) continue;
        const float x = point.position.x;
        // The center sector includes both of its borders: a point at exactly 1.35 or -1.35 belongs
        // to it.
        Sector& sector = x < -CenterSectorHalfWidth ? left : x > CenterSectorHalfWidth ? right : center;
        ++sector.usable;
        if (point.topOwner == ProjectionGrid::NoOwner) continue;
        ++sector.occupied;
        // A point that fails here still counts as occupied, so a sector's substantial coverage
        // never exceeds its plain coverage.
        if (!grid.Owner(point.topOwner).IsSubstantialVisibleBody() ||
            !Library::IsHardShell(layout.Bags[point.topOwner].PresentationOwner))
            continue;
        ++sector.substantial;
        pressureSum += point.position.y;
    }

    result.LowerLeftSectorCoverage = SectorCoverage(left.occupied, left.usable);
    result.LowerFrontCenterSectorCoverage = SectorCoverage(center.occupied, center.usable);
    result.LowerRightSectorCoverage = SectorCoverage(right.occupied, right.usable);
    result.SubstantialLowerLeftSectorCoverage = SectorCoverage(left.substantial, left.usable);
    result.SubstantialLowerFrontCenterSectorCoverage = SectorCoverage(center.substantial, center.usable);
    result.SubstantialLowerRightSectorCoverage = SectorCoverage(right.substantial, right.usable);
    // Without a substantial sample there is no mean height to take, and the depth stays 0.
    // Otherwise 0 is the band's top and 1 its bottom: a mean of 1.74 below the basin's middle
    // gives 1.44 / 2.88 = 0.5.
    if (const int count = left.substantial + center.substantial + right.substantial; count > 0)
        result.LowerMassPressureDepth =
            InverseLerp(LowerMassTopOffset, LowerMassBottomOffset, pressureSum / count - BasinY);
}

void MeasureExposedFloor(const ProjectionGrid& grid, Diagnostics& result) {
    const int usable = std::ssize(grid.UsablePoints());
    const int exposed = std::ranges::count(grid.UsablePoints(), ProjectionGrid::NoOwner, &Point::topOwner);
    // A grid without usable points reports its floor as fully exposed rather than fully covered.
    result.ExposedFloorRatio = Share(exposed, usable, 1);
    result.LargestConnectedExposedFloorRatio = Share(grid.CalculateLargestConnectedExposedFloor(), usable, 1);
}

} // namespace

PileProjectionDiagnostics GetProjectionDiagnostics(const PileLayout* layout) {
    if (!layout) throw std::invalid_argument("layout");
    const ProjectionGrid grid(*layout);
    Diagnostics result;
    CountOwners(*layout, grid, result);
    MeasureWidths(*layout, grid, result);
    MeasureLowerBand(*layout, grid, result);
    MeasureExposedFloor(grid, result);
    return result;
}

} // namespace ostravel
