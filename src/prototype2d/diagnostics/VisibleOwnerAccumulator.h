/*
 * Tallies the samples of one bag and judges from them whether it can be made out. The projection
 * grid raises PotentialSamples itself and calls AddVisible where the bag is on top; the tests then
 * compare area, extent and shown fraction with fixed minimums. They give final answers only once
 * all bags are drawn.
 */
#pragma once

#include "engine/core/Math.h"

namespace ostravel {

/// How much of one bag the points of the projection grid have seen.
struct VisibleOwnerAccumulator {
    static constexpr float VisibleMassSampleStep = 0.08f;

    // One sample stands for 0.08 * 0.08 = 0.0064 square units, so 0.28 takes at least 44 visible
    // samples and the 0.44 below takes 69.
    static constexpr float ClearlyVisibleMinimumWorldArea = 0.28f;
    static constexpr float ClearlyVisibleMinimumBodyFraction = 0.1f;
    static constexpr float ClearlyVisibleMinimumSpanX = 0.32f;
    static constexpr float ClearlyVisibleMinimumSpanY = 0.22f;
    static constexpr float SubstantialVisibleMinimumWorldArea = 0.44f;
    static constexpr float SubstantialVisibleMinimumSpanX = 0.54f;
    static constexpr float SubstantialVisibleMinimumSpanY = 0.34f;

    int PotentialSamples = 0; // inside its body
    int VisibleSamples = 0;   // of those, where it is on top
    // World units: the extent of the points where it is on top.
    float MinimumX = std::numeric_limits<float>::max();
    // lowest() rather than min(), which for a float is the smallest positive normal value and
    // would be wrong for points at negative coordinates.
    float MaximumX = std::numeric_limits<float>::lowest();
    float MinimumY = std::numeric_limits<float>::max();
    float MaximumY = std::numeric_limits<float>::lowest();

    void AddVisible(Vec2 point) {
        ++VisibleSamples;
        MinimumX = std::min(MinimumX, point.x);
        MaximumX = std::max(MaximumX, point.x);
        MinimumY = std::min(MinimumY, point.y);
        MaximumY = std::max(MaximumY, point.y);
    }

    float VisibleFraction() const {
        // A bag that never touched a usable point yields 0 and so fails both visibility tests.
        return PotentialSamples > 0 ? static_cast<float>(VisibleSamples) / PotentialSamples : 0;
    }

    bool IsClearlyVisible() const {
        return VisibleFraction() >= ClearlyVisibleMinimumBodyFraction &&
               Shows(ClearlyVisibleMinimumWorldArea, {ClearlyVisibleMinimumSpanX, ClearlyVisibleMinimumSpanY});
    }

    bool IsSubstantialVisibleBody() const {
        return IsClearlyVisible() && Shows(SubstantialVisibleMinimumWorldArea,
                                           {SubstantialVisibleMinimumSpanX, SubstantialVisibleMinimumSpanY});
    }

private:
    bool Shows(float area, Vec2 span) const {
        // The extent is measured between sample points: a height of 0.22 needs three steps, thus
        // four rows. It keeps a long thin sliver of sufficient area from passing.
        return VisibleSamples * VisibleMassSampleStep * VisibleMassSampleStep >= area &&
               MaximumX - MinimumX >= span.x && MaximumY - MinimumY >= span.y;
    }
};

} // namespace ostravel
