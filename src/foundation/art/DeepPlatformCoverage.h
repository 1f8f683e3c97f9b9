#pragma once

namespace ostravel {

// The layers of the sorting platform as functions on the unit square: 0 outside, 1 inside, between for a soft shape.
// The lower half of the square is the platform's front.

/// Two half ellipses of one half-width about the centre of the square, the front one `frontDepth` deep and the rear
/// one `rearDepth`; 1 inside, else 0.
float AsymmetricOvalCoverage(float u, float v, float halfWidth, float frontDepth, float rearDepth);

float DeepPlatformBodyCoverage(float u, float v);
float DeepPlatformBasinCoverage(float u, float v);
float DeepPlatformOuterEdgeCoverage(float u, float v);
float DeepPlatformRubberRimCoverage(float u, float v);
float DeepPlatformFrontOpeningCoverage(float u, float v);
float DeepPlatformFrontWallCoverage(float u, float v);
float DeepPlatformLuggageEnvelopeCoverage(float u, float v);
float DeepPlatformFrontLipCoverage(float u, float v);
float DeepPlatformRearLipCoverage(float u, float v);
float DeepPlatformBasinHighlightCoverage(float u, float v);
float DeepPlatformFrontSheenCoverage(float u, float v);

} // namespace ostravel
