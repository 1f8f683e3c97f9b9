#pragma once

#include "engine/core/Math.h"

namespace ostravel {

/// An upright rectangle, given by its least corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {XMax(), YMax()}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return At({0.5f, 0.5f}); }
    /// The point at the given fractions of the width and the height.
    constexpr Vec2 At(Vec2 fraction) const { return {x + width * fraction.x, y + height * fraction.y}; }
    /// The least edges are inside, the greatest are not.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace ostravel
