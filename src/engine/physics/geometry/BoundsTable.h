#pragma once

#include "engine/core/Bounds.h"

#include <type_traits>
#include <vector>

namespace ostravel {

/// Axis-aligned boxes, stored so that one instruction tests four of them.
class BoundsTable {
public:
    void Clear();
    void Add(const Bounds& bounds);
    /// Takes up an index that nothing meets.
    void AddVacancy();

    /// Calls `visit` with the index of each entry that the probe may meet on its way, in rising order, and if it takes
    /// a second argument, with how far the probe goes before it may meet it. The visitor may shorten `distance` to
    /// spare itself the entries beyond.
    template <class Visit>
    void Sweep(const Bounds& probe, Vec3 direction, const float& distance, Visit visit) const {
        const Vec3 pace = Pace(direction);
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            Lanes entry{};
            Lanes exit = entry + distance;
#pragma GCC unroll 3
            for (int axis = 0; axis < 3; ++axis) {
                const Lanes middle = (blocks[i].center[axis] - probe.center[axis]) * pace[axis];
                const Lanes reach = (blocks[i].extents[axis] + probe.extents[axis]) * std::abs(pace[axis]);
                const Lanes in = middle - reach;
                const Lanes out = middle + reach;
                entry = in > entry ? in : entry;
                exit = out < exit ? out : exit;
            }
            const auto met = entry <= exit;
            if (!(met[0] | met[1] | met[2] | met[3])) continue;
            for (std::size_t lane = 0; lane < Width; ++lane)
                if (met[lane] && entry[lane] <= distance) {
                    if constexpr (std::is_invocable_v<Visit, std::size_t, float>)
                        visit(i * Width + lane, entry[lane]);
                    else
                        visit(i * Width + lane);
                }
        }
    }

private:
    static constexpr std::size_t Width = 4;
    using Lanes = float __attribute__((vector_size(Width * sizeof(float))));

    struct Block {
        Lanes center[3];
        Lanes extents[3];
    };

    /// Distance travelled for each unit gained along each axis; huge but finite across the direction.
    static Vec3 Pace(Vec3 direction) {
        constexpr float LeastRate = 1e-12f;
        const auto pace = [](float rate) { return 1 / (std::abs(rate) < LeastRate ? LeastRate : rate); };
        return {pace(direction.x), pace(direction.y), pace(direction.z)};
    }

    std::vector<Block> blocks;
    std::size_t count = 0;
};

} // namespace ostravel
