#pragma once

#include "prototype2d/layout/PileLayout.h"

namespace ostravel {

/// How a pile looks from the front, for whoever tunes the templates. Widths are world units; coverages and ratios are
/// fractions. The lower band is the front half of the bowl.
struct PileProjectionDiagnostics {
    // What a good pile keeps to. Nothing enforces these.
    static constexpr float LowerSectorMinimumCoverage = 0.27f;
    static constexpr float SubstantialLowerSectorMinimumCoverage = 0.245f;
    static constexpr float LowerMassMinimumPressureDepth = 0.3f;
    static constexpr float LowerFootingMinimumWidthRatio = 0.83f;
    static constexpr float LowerFootingMaximumWidthRatio = 0.97f;
    static constexpr float CrownMaximumFootingWidthRatio = 0.6f;
    static constexpr float LargestExposedFloorMaximumRatio = 0.38f;

    int ClearlyVisibleOwners = 0;
    int ClearlyVisibleUprightOwners = 0;
    int ClearlyVisibleDuffelOwners = 0;
    int HardShellOwners = 0; // visible or not

    float UsableBowlWidth = 0;   // in the lower band
    float LowerFootingWidth = 0; // of the clearly visible bags there
    float CrownWidth = 0;        // of the clearly visible top layer, behind the basin's middle

    // Of the lower band's floor, by any bag.
    float LowerLeftSectorCoverage = 0;
    float LowerFrontCenterSectorCoverage = 0;
    float LowerRightSectorCoverage = 0;
    // The same, by hard cases of which a good deal shows.
    float SubstantialLowerLeftSectorCoverage = 0;
    float SubstantialLowerFrontCenterSectorCoverage = 0;
    float SubstantialLowerRightSectorCoverage = 0;
    float LowerMassPressureDepth = 0; // how far down the band those cases sit

    float ExposedFloorRatio = 0;
    float LargestConnectedExposedFloorRatio = 0;
    float PreferredOverlapOwnerRatio = 0; // the clearly visible bags that are a quarter to a good half hidden

    float LowerFootingWidthRatio() const { return UsableBowlWidth > 0.001f ? LowerFootingWidth / UsableBowlWidth : 0; }
    float CrownToFootingWidthRatio() const { return LowerFootingWidth > 0.001f ? CrownWidth / LowerFootingWidth : 1; }
};

/// Samples the bags' art some half a million times: not for every frame. Throws without a layout or its art.
PileProjectionDiagnostics GetProjectionDiagnostics(const PileLayout* layout);

} // namespace ostravel
