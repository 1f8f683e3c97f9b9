/*
 * Builds the 48 poses of the likeness heap, once, from a table of placings and two colour lists.
 * The place in the table is the bag's id, which also decides its width, scale and quarter turn.
 * LikenessAuthoredStart compares its scales with these by id, so reordering the table can make
 * packaged layouts fail to load.
 */
#include "pilot/heap/LikenessPileRecipe.h"

#include "pilot/heap/LuggageModel.h"

namespace ostravel {
namespace {

// Position and yaw in degrees, from the pile's centre. A row that leaves out the last two is an
// untilted suitcase.
struct Placing {
    float x, y, z, yaw;
    bool duffel = false;
    float tilt = 0;
};

// clang-format off
constexpr Placing Placings[LikenessPileRecipe::Count] = {
    // The foundation.
    {-0.736f,  0.48f, -1.5129f,   9.2078f, true},
    { 0.9081f, 0.48f, -1.3898f,  -3.3215f},
    {-0.9978f, 0.48f, -0.2858f,   9.0003f},
    { 0.8856f, 0.48f, -0.063f,   -6.8774f},
    {-0.8019f, 0.48f,  1.1368f,  16.3206f},
    { 0.9077f, 0.48f,  1.2736f,  -2.6218f},
    {-0.9913f, 0.48f,  2.5239f,  -3.8404f},
    { 0.6767f, 0.48f,  2.5717f,  -4.7385f},
    { 2.3605f, 0.49f,  2.7721f, -13.6855f},
    { 0.9029f, 0.49f,  3.8766f,  -9.8109f},
    {-0.7901f, 0.49f,  3.9141f,  -8.0823f},
    {-2.6688f, 0.49f,  2.1823f,  16.0393f},
    {-2.3662f, 0.48f, -1.6743f, 154.6575f, true},
    { 2.2449f, 0.48f, -2.0752f, 115.0103f, true},
    {-2.8504f, 0.48f,  1.0937f, 189.641f,  true},
    {-0.8813f, 0.48f, -2.7408f, 203.5668f},
    { 0.7826f, 0.48f, -2.8412f,  -4.4868f},
    { 2.8444f, 0.57f, -0.3028f, -97.5933f},
    { 2.798f,  0.49f,  1.3944f,  83.9127f},
    {-2.7532f, 0.49f, -0.2814f,  -3.5513f},
    // Three layers on it.
    {-1.78f, 1.5f, -1.35f, -1}, {0, 1.5f, -1.35f, 0}, {1.78f, 1.5f, -1.35f, 1},
    {-1.78f, 1.5f,  0.15f, -1}, {0, 1.5f,  0.15f, 0}, {1.78f, 1.5f,  0.15f, 1},
    {-1.78f, 1.5f,  1.65f, -1}, {0, 1.5f,  1.65f, 0}, {1.78f, 1.5f,  1.65f, 1},
    {-1.78f, 1.5f,  3.15f, -1}, {0, 1.5f,  3.15f, 0}, {1.78f, 1.5f,  3.15f, 1},

    {-0.9f, 2.3f, -0.55f, 0}, {0.9f, 2.3f, -0.55f, 0},
    {-0.9f, 2.3f,  2.05f, 0}, {0.9f, 2.3f,  2.05f, 0},

    {-1.78f, 3.05f, -1.35f, 0}, {0, 3.05f, -1.35f, 0}, {1.78f, 3.05f, -1.35f, 0},
    {-1.78f, 3.05f,  0.15f, 0}, {0, 3.05f,  0.15f, 0}, {1.78f, 3.05f,  0.15f, 0},
    {-1.78f, 3.05f,  1.65f, 0}, {0, 3.05f,  1.65f, 0}, {1.78f, 3.05f,  1.65f, 0},
    {-1.78f, 3.05f,  3.15f, 0}, {0, 3.05f,  3.15f, 0}, {1.78f, 3.05f,  3.15f, 0},
};
// clang-format on

// As numbers of BagColorId.
constexpr std::array FoundationColours{3, 0, 1, 3, 2, 2, 2, 2, 2, 2, 2, 2, 0, 1, 2, 0, 1, 2, 2, 2};
// Starts at the first bag above the foundation, so id 20 takes element 0. It needs one number for
// each id from 20 to 47.
constexpr std::array UpperColours{1, 0, 3, 3, 1, 0, 0, 3, 1, 1, 0, 3, 0, 1, 3, 3, 3, 0, 1, 1, 3, 0, 3, 1, 0, 0, 3, 1};

// Id 20 is wide: it keeps its yaw of -1, takes scale 2.55 and colour 1. Id 21 is not, so its yaw
// of 0 becomes 90, with scale 2.41 and colour 0.
LikenessPileRecipe::Pose PoseOf(int id) {
    constexpr int Foundation = FoundationColours.size();
    const auto [x, y, z, yaw, duffel, tilt] = Placings[id];
    const auto colour =
        static_cast<BagColorId>(id < Foundation ? FoundationColours[id] : UpperColours[id - Foundation]);
    // Even ids are wide, and so are the odd 15 and 43. For a suitcase this also drops the quarter
    // turn, so id 15 keeps the yaw of its row.
    const bool wide = id % 2 == 0 || id == 15 || id == 43;
    // A duffel takes its yaw straight from the table and has one fixed scale, whatever its id;
    // wide is only passed on.
    if (duffel) return {{x, y, z}, Euler(0, yaw, tilt), 2.5f, colour, true, wide};
    return {{x, y, z}, LyingSuitcase(yaw + (wide ? 0 : 90), tilt), 2.48f + 0.07f * (id % 3 - 1), colour, false, wide};
}

} // namespace

// The reference stays valid until the program ends, as the array is a static that is filled on the
// first call.
const std::array<LikenessPileRecipe::Pose, LikenessPileRecipe::Count>& LikenessPileRecipe::Poses() {
    static const auto Built = [] {
        std::array<Pose, Count> poses;
        for (int id = 0; id < Count; ++id) poses[id] = PoseOf(id);
        return poses;
    }();
    return Built;
}

} // namespace ostravel
