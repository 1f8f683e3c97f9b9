#include "foundation/art/DeepPlatformCoverage.h"

#include "engine/core/Math.h"

namespace ostravel {
namespace {

constexpr float DeepPlatformSideCenter = 0.5f;

/// Two half ellipses of one width about the centre of the square.
struct AsymmetricOval {
    float halfWidth;
    float frontDepth;
    float rearDepth;

    bool Contains(float u, float v) const {
        const float depth = v < DeepPlatformSideCenter ? frontDepth : rearDepth;
        return Square((u - DeepPlatformSideCenter) / halfWidth) + Square((v - DeepPlatformSideCenter) / depth) <= 1;
    }
};

constexpr AsymmetricOval DeepPlatformVisualOuter{0.49f, 0.46f, 0.34f};
constexpr AsymmetricOval DeepPlatformOuterInset{0.476f, 0.442f, 0.323f};
constexpr AsymmetricOval DeepPlatformVisualInner{0.402f, 0.397f, 0.22f};
constexpr AsymmetricOval DeepPlatformRubberOuter{0.433f, 0.418f, 0.247f};
constexpr AsymmetricOval DeepPlatformFrontOpening{0.47f, 0.405f, DeepPlatformVisualInner.rearDepth};
constexpr AsymmetricOval DeepPlatformEnvelope{0.455f, 0.385f, 0.35f};

/// A thin line along half an ellipse; a negative depth bends it to the front.
float LipCoverage(float u, float v, float halfWidth, float depth) {
    constexpr float HalfThickness = 0.01f;
    const float x = std::abs(u - DeepPlatformSideCenter) / halfWidth;
    if (x > 1) return 0;
    const float line = DeepPlatformSideCenter + depth * std::sqrt(1 - x * x);
    return std::abs(v - line) <= HalfThickness;
}

} // namespace

float DeepPlatformBodyCoverage(float u, float v) {
    return DeepPlatformVisualOuter.Contains(u, v);
}

float DeepPlatformBasinCoverage(float u, float v) {
    return DeepPlatformVisualInner.Contains(u, v);
}

float DeepPlatformOuterEdgeCoverage(float u, float v) {
    return DeepPlatformVisualOuter.Contains(u, v) && !DeepPlatformOuterInset.Contains(u, v);
}

float DeepPlatformRubberRimCoverage(float u, float v) {
    return DeepPlatformRubberOuter.Contains(u, v) && !DeepPlatformVisualInner.Contains(u, v);
}

float DeepPlatformFrontWallCoverage(float u, float v) {
    return v <= DeepPlatformSideCenter && DeepPlatformVisualOuter.Contains(u, v) &&
           !DeepPlatformFrontOpening.Contains(u, v);
}

float DeepPlatformLuggageEnvelopeCoverage(float u, float v) {
    return DeepPlatformEnvelope.Contains(u, v);
}

float DeepPlatformFrontLipCoverage(float u, float v) {
    return LipCoverage(u, v, DeepPlatformFrontOpening.halfWidth, -DeepPlatformFrontOpening.frontDepth);
}

float DeepPlatformRearLipCoverage(float u, float v) {
    return LipCoverage(u, v, DeepPlatformVisualInner.halfWidth, DeepPlatformVisualInner.rearDepth);
}

float DeepPlatformBasinHighlightCoverage(float u, float v) {
    const float fromSpot = SmoothStep(Distance(Vec2(u, v), Vec2(0.37f, 0.62f)));
    return DeepPlatformBasinCoverage(u, v) * 0.78f * (1 - Lerp(0.08f, 0.62f, fromSpot));
}

float DeepPlatformFrontSheenCoverage(float u, float v) {
    const float across = 1 - Lerp(0.08f, 0.5f, SmoothStep(std::abs(u - 0.43f)));
    const float upward = Lerp(0.04f, 0.48f, SmoothStep(v));
    return DeepPlatformFrontWallCoverage(u, v) * 0.72f * across * upward;
}

} // namespace ostravel
