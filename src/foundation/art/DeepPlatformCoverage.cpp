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

constexpr AsymmetricOval VisualOuter{0.49f, 0.46f, 0.34f};
constexpr AsymmetricOval OuterInset{0.476f, 0.442f, 0.323f};
constexpr AsymmetricOval VisualInner{0.402f, 0.397f, 0.22f};
constexpr AsymmetricOval RubberOuter{0.433f, 0.418f, 0.247f};
constexpr AsymmetricOval FrontOpening{0.47f, 0.405f, VisualInner.rearDepth};
constexpr AsymmetricOval Envelope{0.455f, 0.385f, 0.35f};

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
    return VisualOuter.Contains(u, v);
}

float DeepPlatformBasinCoverage(float u, float v) {
    return VisualInner.Contains(u, v);
}

float DeepPlatformOuterEdgeCoverage(float u, float v) {
    return VisualOuter.Contains(u, v) && !OuterInset.Contains(u, v);
}

float DeepPlatformRubberRimCoverage(float u, float v) {
    return RubberOuter.Contains(u, v) && !VisualInner.Contains(u, v);
}

float DeepPlatformFrontWallCoverage(float u, float v) {
    return v <= DeepPlatformSideCenter && VisualOuter.Contains(u, v) && !FrontOpening.Contains(u, v);
}

float DeepPlatformLuggageEnvelopeCoverage(float u, float v) {
    return Envelope.Contains(u, v);
}

float DeepPlatformFrontLipCoverage(float u, float v) {
    return LipCoverage(u, v, FrontOpening.halfWidth, -FrontOpening.frontDepth);
}

float DeepPlatformRearLipCoverage(float u, float v) {
    return LipCoverage(u, v, VisualInner.halfWidth, VisualInner.rearDepth);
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
