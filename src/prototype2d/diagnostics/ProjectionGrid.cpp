/*
 * Projects a layout onto the platform's floor, point by point. The constructor first collects the
 * usable points, then draws the bags from front to back, so the first bag to reach a point keeps
 * it and later ones only learn that they are hidden there. After that the grid does not change,
 * and the bare patches are measured on demand from the points nobody took.
 */
#include "prototype2d/diagnostics/ProjectionGrid.h"

#include "hall/RidazorEnvironmentBuilder.h"
#include "prototype2d/diagnostics/BodyAlphaProfile.h"

#include <numeric>
#include <set>

namespace ostravel {
namespace {

using Hall = RidazorEnvironmentBuilder;
using Cell = std::pair<int, int>;

std::vector<ProjectionGrid::Point> FindUsablePoints() {
    // The bottom left corner of the grid. 4.16 / 0.08 = 52 steps and 4.48 / 0.08 = 56 steps reach
    // the middle, hence 105 columns and 113 rows; a change to the step or a half size must carry
    // over to those counts.
    constexpr Vec2 Origin = Hall::DeepPlatformBasinCenter -
                            Vec2(ProjectionGrid::VisibleMassHalfWidth, ProjectionGrid::VisibleMassHalfHeight);
    std::vector<ProjectionGrid::Point> points;
    for (int column = 0; column < ProjectionGrid::Columns; ++column) {
        for (int row = 0; row < ProjectionGrid::Rows; ++row) {
            const Vec2 position = Origin + Vec2(column, row) * VisibleOwnerAccumulator::VisibleMassSampleStep;
            if (Hall::ContainsDeepPlatformLuggageEnvelopePoint(position) &&
                !Hall::ContainsDeepPlatformFrontWall(position))
                points.push_back({column, row, position});
        }
    }
    return points;
}

/// Takes one connected patch out of the cells, and returns its size.
int TakePatch(std::set<Cell>& cells) {
    // The set must not be empty. The patch doubles as the queue of cells still to be visited.
    std::vector<Cell> patch{cells.extract(cells.begin()).value()};
    // Goes by index because the patch grows inside the loop, which can invalidate iterators; the
    // cell is copied out for the same reason.
    for (std::size_t next = 0; next < patch.size(); ++next) {
        const auto [x, y] = patch[next];
        for (const Cell& neighbor : {Cell(x - 1, y), Cell(x + 1, y), Cell(x, y - 1), Cell(x, y + 1)})
            if (cells.erase(neighbor) > 0) patch.push_back(neighbor);
    }
    return static_cast<int>(patch.size());
}

} // namespace

ProjectionGrid::ProjectionGrid(const PileLayout& layout)
    : usablePoints(FindUsablePoints()), owners(layout.Bags.size()) {
    std::vector<int> frontToBack(layout.Bags.size());
    std::iota(frontToBack.begin(), frontToBack.end(), 0);
    // The highest sorting order comes first. The sort is stable, so of two bags with equal orders
    // the one with the lower index counts as in front.
    std::ranges::stable_sort(frontToBack, std::greater(), [&](int index) { return layout.Bags[index].SortingOrder; });
    for (const int index : frontToBack) Draw(layout.Bags[index], index);
}

int ProjectionGrid::CalculateLargestConnectedExposedFloor() const {
    std::set<Cell> exposed;
    for (const Point& point : usablePoints)
        if (point.topOwner == NoOwner) exposed.emplace(point.column, point.row);
    int largest = 0;
    while (!exposed.empty()) largest = std::max(largest, TakePatch(exposed));
    return largest;
}

/// Behind the bags drawn so far.
void ProjectionGrid::Draw(const BagSpawnData& bag, int index) {
    const BodyAlphaProfile& profile = BodyAlphaProfile::GetBodyAlphaProfile(bag.PresentationOwner);
    for (Point& point : usablePoints) {
        if (profile.SampleBodyAlpha(bag, point.position) < VisibleBodyAlphaThreshold) continue;
        // Counted before the test for an owner, so covered parts of the body enter the total too.
        // Parts that lie off the usable points do not.
        ++owners[index].PotentialSamples;
        if (point.topOwner != NoOwner) continue;
        point.topOwner = index;
        owners[index].AddVisible(point.position);
    }
}

} // namespace ostravel
