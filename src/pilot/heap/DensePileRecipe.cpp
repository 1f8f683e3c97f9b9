/*
 * Builds the pose list of the dense heap from a table of rows, once, on the first call of Poses.
 * Ids are handed out in table order and steer colour, yaw, tilt and scale, so moving or resizing a
 * row changes the look of the bags after it.
 */
#include "pilot/heap/DensePileRecipe.h"

#include "pilot/heap/LuggageModel.h"

namespace ostravel {
namespace {

struct Row {
    int count;
    float spacing, z, height, offset;
    bool foundation;
};

// clang-format off
constexpr Row Rows[] = {
    {3, 1.35f, -1.8f,  0.51f,  0,     true},
    {4, 1.5f,  -0.5f,  0.52f,  0,     true},
    {4, 1.5f,   0.8f,  0.51f,  0,     true},
    {3, 1.55f,  2.1f,  0.53f,  0,     true},
    {2, 1.5f,   3.4f,  0.52f,  0,     true},
    {3, 1.55f, -1.45f, 1.48f, -0.12f, false},
    {4, 1.48f,  0.05f, 1.53f,  0.1f,  false},
    {4, 1.4f,   1.57f, 1.49f, -0.08f, false},
    {3, 1.35f,  2.93f, 1.54f,  0.12f, false},
    {3, 1.4f,  -1.05f, 2.52f,  0.08f, false},
    {4, 1.3f,   0.53f, 2.63f, -0.14f, false},
    {3, 1.32f,  2.01f, 2.58f, -0.04f, false},
    {3, 1.35f, -0.26f, 3.63f, -0.17f, false},
    {3, 1.2f,   1.32f, 3.69f, -0.05f, false},
    {2, 1.43f,  0.66f, 4.78f, -0.22f, false},
};
// clang-format on
constexpr std::array<float, 7> UpperYaws{24, 104, -31, 168, 68, -72, 12};
// Falls inside a row: ids 43 to 45 share one, and only its last two bags get the other order.
constexpr int FirstOfSummit = 44; // from here the colours come in another order

// Centres the row on its offset: four bags 1.5 apart stand at -2.25, -0.75, 0.75 and 2.25. The ^ 2
// swaps colours 0 with 2 and 1 with 3, so id 44 gets 2 instead of 0.
DensePileRecipe::Pose PoseOf(int id, const Row& row, int place) {
    const Vec3 position((place - (row.count - 1) / 2.0f) * row.spacing + row.offset, row.height, row.z);
    const auto colour = static_cast<BagColorId>(id < FirstOfSummit ? id % 4 : (id % 4) ^ 2);
    if (row.foundation) {
        const float yaw = (id % 2 == 1 ? -2.0f : 2.0f) + (id % 3 == 1 ? 0.0f : 90.0f);
        return {position, LyingSuitcase(yaw, 0), 2.5f, colour};
    }
    // Bias is -1, 0 or 1. Id 17 has bias 1, hence yaw 168, tilt 9 and scale 2.55; id 20 has the
    // same bias but tilts by 24 as a multiple of five.
    const auto bias = static_cast<float>(id % 3 - 1);
    return {position, LyingSuitcase(UpperYaws[id % 7], id % 5 == 0 ? 24 : bias * 9), 2.48f + 0.07f * bias, colour};
}

} // namespace

const std::vector<DensePileRecipe::Pose>& DensePileRecipe::Poses() {
    static const auto Built = [] {
        std::vector<Pose> poses;
        for (const Row& row : Rows)
            for (int place = 0; place < row.count; ++place)
                poses.push_back(PoseOf(static_cast<int>(poses.size()), row, place));
        return poses;
    }();
    return Built;
}

} // namespace ostravel
