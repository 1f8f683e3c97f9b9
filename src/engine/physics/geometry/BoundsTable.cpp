/*
 * Fills blocks of four lanes in turn; lanes without a box keep hugely negative extents, which put
 * a sweep's exit before its entry.
 */
#include "engine/physics/geometry/BoundsTable.h"

namespace ostravel {
namespace {

constexpr float Padding = 1e-4f; // keeps rounding from losing a bare touch
constexpr float VacantExtent = -1e9f;

} // namespace

void BoundsTable::Clear() {
    blocks.clear();
    count = 0;
}

void BoundsTable::Add(const Bounds& bounds) {
    // Read before AddVacancy raises the count: with 5 entries, the next goes to lane 1 of the
    // second block.
    const std::size_t lane = count % Width;
    AddVacancy();
    for (int axis = 0; axis < 3; ++axis) {
        blocks.back().center[axis][lane] = bounds.center[axis];
        blocks.back().extents[axis][lane] = bounds.extents[axis] + Padding;
    }
}

void BoundsTable::AddVacancy() {
    const Lanes vacant = Lanes{} + VacantExtent;
    if (count++ % Width == 0) blocks.push_back({{}, {vacant, vacant, vacant}});
}

} // namespace ostravel
