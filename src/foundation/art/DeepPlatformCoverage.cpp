/*
 * Tests points of the unit square against the platform's layers. The solid layers are ovals from
 * AsymmetricOvalCoverage in different sizes, and the edge, rim and front wall are what is left
 * when one oval is cut out of another. The lips are thin curves, while highlight and sheen
 * multiply a solid layer by a smooth fade.
 */
#include "foundation/art/DeepPlatformCoverage.h"

#include "engine/core/Math.h"
#include "foundation/art/RuntimeShapeFactory.h"

namespace ostravel {
namespace {

using Shapes = RuntimeShapeFactory;

constexpr float Center = Shapes::DeepPlatformSideCenter;
constexpr float LeastExtent = 0.001f; // keeps a degenerate ellipse from dividing by zero

/// A thin line along half an ellipse; a negative depth bends it to the front.
float LipCoverage(float u, float v, float halfWidth, float depth) {
    constexpr float HalfThickness = 0.01f;
    // With a half-width of 0.4 and a depth of 0.2, a point 0.24 to the side has x = 0.6, and the
    // line there lies 0.2 × 0.8 = 0.16 from the centre.
    const float x = std::abs(u - Center) / halfWidth;
    if (x > 1) return 0;
    const float line = Center + depth * std::sqrt(std::max(0.0f, 1 - x * x));
    // The thickness is measured along v, not across the curve, so the line looks thinner where it
    // is steep near its ends.
    return std::abs(v - line) <= HalfThickness;
}

} // namespace

float AsymmetricOvalCoverage(float u, float v, float halfWidth, float frontDepth, float rearDepth) {
    const float x = std::abs(u - Center) / std::max(halfWidth, LeastExtent);
    if (x > 1) return 0;
    // The depth depends on the side. With a half-width of 0.4, front 0.2 and rear 0.3, a point
    // 0.24 to the side and 0.18 from the centre gives 0.36 + 0.81 in front, which is outside, but
    // 0.36 + 0.36 at the rear, which is inside.
    const float depth = v < Center ? frontDepth : rearDepth;
    const float y = std::abs(v - Center) / std::max(depth, LeastExtent);
    return x * x + y * y <= 1;
}

float DeepPlatformBodyCoverage(float u, float v) {
    return AsymmetricOvalCoverage(u, v, Shapes::DeepPlatformVisualOuterHalfWidth,
                                  Shapes::DeepPlatformVisualOuterFrontDepth, Shapes::DeepPlatformVisualOuterRearDepth);
}

float DeepPlatformBasinCoverage(float u, float v) {
    return AsymmetricOvalCoverage(u, v, Shapes::DeepPlatformVisualInnerHalfWidth,
                                  Shapes::DeepPlatformVisualInnerFrontDepth, Shapes::DeepPlatformVisualInnerRearDepth);
}

// A ring: the body without the inset oval, whose own edge counts as inset.
float DeepPlatformOuterEdgeCoverage(float u, float v) {
    const bool inset =
        AsymmetricOvalCoverage(u, v, Shapes::DeepPlatformOuterInsetHalfWidth, Shapes::DeepPlatformOuterInsetFrontDepth,
                               Shapes::DeepPlatformOuterInsetRearDepth) > 0;
    return DeepPlatformBodyCoverage(u, v) > 0 && !inset;
}

// The basin is cut out, so rim and basin never cover the same point.
float DeepPlatformRubberRimCoverage(float u, float v) {
    const bool rubber =
        AsymmetricOvalCoverage(u, v, Shapes::DeepPlatformRubberOuterHalfWidth,
                               Shapes::DeepPlatformRubberOuterFrontDepth, Shapes::DeepPlatformRubberOuterRearDepth) > 0;
    return rubber && DeepPlatformBasinCoverage(u, v) == 0;
}

// Takes its rear depth from the basin; its width and front depth are its own.
float DeepPlatformFrontOpeningCoverage(float u, float v) {
    return AsymmetricOvalCoverage(u, v, Shapes::DeepPlatformFrontOpeningHalfWidth,
                                  Shapes::DeepPlatformFrontOpeningDepth, Shapes::DeepPlatformVisualInnerRearDepth);
}

// What the opening leaves of the body's front half. A change to the opening's size moves this wall
// and the front lip with it.
float DeepPlatformFrontWallCoverage(float u, float v) {
    return v <= Center && DeepPlatformBodyCoverage(u, v) > 0 && DeepPlatformFrontOpeningCoverage(u, v) == 0;
}

float DeepPlatformLuggageEnvelopeCoverage(float u, float v) {
    return AsymmetricOvalCoverage(u, v, Shapes::DeepPlatformEnvelopeHalfWidth, Shapes::DeepPlatformEnvelopeFrontDepth,
                                  Shapes::DeepPlatformEnvelopeRearDepth);
}

// Uses the opening's own width and depth, so the line runs along its front edge, 0.01 to either
// side.
float DeepPlatformFrontLipCoverage(float u, float v) {
    return LipCoverage(u, v, Shapes::DeepPlatformFrontOpeningHalfWidth, -Shapes::DeepPlatformFrontOpeningDepth);
}

float DeepPlatformRearLipCoverage(float u, float v) {
    return LipCoverage(u, v, Shapes::DeepPlatformVisualInnerHalfWidth, Shapes::DeepPlatformVisualInnerRearDepth);
}

float DeepPlatformBasinHighlightCoverage(float u, float v) {
    // At the spot the fade is 0.08, which gives 0.78 × 0.92, about 0.72; farther off it nears 0.78
    // × 0.38, about 0.30.
    const float fromSpot = SmoothStep(Distance(Vec2(u, v), Vec2(0.37f, 0.62f)));
    return DeepPlatformBasinCoverage(u, v) * 0.78f * (1 - Lerp(0.08f, 0.62f, fromSpot));
}

float DeepPlatformFrontSheenCoverage(float u, float v) {
    const float across = 1 - Lerp(0.08f, 0.5f, SmoothStep(std::abs(u - 0.43f)));
    // Grows from 0.04 at the bottom of the square; the wall ends at the centre line, so the factor
    // stays below 0.48.
    const float upward = Lerp(0.04f, 0.48f, SmoothStep(v));
    return DeepPlatformFrontWallCoverage(u, v) * 0.72f * across * upward;
}

} // namespace ostravel
