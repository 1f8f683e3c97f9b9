#pragma once

namespace ostravel {

// The layers of the sorting platform as functions on the unit square: 0 outside, 1 inside, between for a soft shape.
// The lower half of the square is the platform's front.

float DeepPlatformBodyCoverage(float u, float v);
float DeepPlatformBasinCoverage(float u, float v);
float DeepPlatformOuterEdgeCoverage(float u, float v);
float DeepPlatformRubberRimCoverage(float u, float v);
float DeepPlatformFrontWallCoverage(float u, float v);
float DeepPlatformLuggageEnvelopeCoverage(float u, float v);
float DeepPlatformFrontLipCoverage(float u, float v);
float DeepPlatformRearLipCoverage(float u, float v);
float DeepPlatformBasinHighlightCoverage(float u, float v);
float DeepPlatformFrontSheenCoverage(float u, float v);

} // namespace ostravel
