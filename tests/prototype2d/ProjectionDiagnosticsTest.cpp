/*
 * Checks the figures measured from how a pile looks on the platform: bare floor, visible bags,
 * widths of footing and crown, and coverage by sector. Bags are laid by hand and, where numbers
 * matter, given solid pictures, so the expected values follow from plain rectangles.
 */
#include "PrototypeTest.h"
#include "prototype2d/diagnostics/PileProjectionDiagnostics.h"

namespace ostravel {
namespace {

class PileProjection : public PrototypeTest {
protected:
    /// With every base cell solid, a bag is a square of its size.
    static PileProjectionDiagnostics Measure(std::vector<BagSpawnData> bags) {
        const PileLayout layout(0, std::move(bags), {});
        return GetProjectionDiagnostics(&layout);
    }
    void MakeCellsSolid() { AddPicture(LuggageSpriteLibrary::BaseAtlasResourcePaths[0], {1024, 768}); }
};

TEST_F(PileProjection, AnEmptyPlatformIsOneBarePatch) {
    const auto empty = Measure({});
    EXPECT_EQ(empty.ExposedFloorRatio, 1);
    EXPECT_EQ(empty.LargestConnectedExposedFloorRatio, 1);
    EXPECT_EQ(empty.LowerFootingWidthRatio(), 0);
    // Both widths are 0 here, and the ratio is defined as 1 rather than a division by zero.
    EXPECT_EQ(empty.CrownToFootingWidthRatio(), 1);
    EXPECT_EQ(empty.LowerMassPressureDepth, 0);
}

TEST_F(PileProjection, OnlyWhatShowsIsMeasured) {
    MakeCellsSolid();
    BagSpawnData crown = Case(3, {0, -2});
    crown.Layer = PileLayout::CrownLayer;
    // Bag 0 is wholly behind bag 2, which also hides two fifths of bag 1.
    const auto seen = Measure({Case(0, {0, -5.95f}), Case(1, {-1.2f, -5.95f}), Case(2, {0, -5.95f}), crown});
    EXPECT_EQ(seen.HardShellOwners, 4);
    EXPECT_EQ(seen.ClearlyVisibleOwners, 3);
    EXPECT_FLOAT_EQ(seen.PreferredOverlapOwnerRatio, 1.0f / 3);
    // The two visible lower bags reach from -2.2 to 1, which makes 3.2.
    EXPECT_NEAR(seen.LowerFootingWidth, 3.2, 0.09);
    EXPECT_NEAR(seen.CrownWidth, 2, 0.09);
    // The middle sector is 2.7 wide and starts at -1.35. The bags fill it from there to 1, so 2.35
    // of its width at a height of 2.
    EXPECT_NEAR(seen.LowerFrontCenterSectorCoverage, 2.35 * 2 / (2.7 * 2.88), 0.03);
    EXPECT_EQ(seen.SubstantialLowerLeftSectorCoverage, seen.LowerLeftSectorCoverage);
    EXPECT_GT(seen.LowerLeftSectorCoverage, 0.2f);
    EXPECT_EQ(seen.LowerRightSectorCoverage, 0);
    EXPECT_NEAR(seen.LowerMassPressureDepth, 1.3 / 2.88, 0.02);
}

TEST_F(PileProjection, AWallOfBagsSplitsTheBareFloor) {
    MakeCellsSolid();
    BagSpawnData wall = Case(0, {0, -4});
    wall.Size = {12, 1};
    // Turned upright, the wall is 1 wide and 12 high. It crosses the whole floor and leaves two
    // equal patches, so the largest holds half.
    wall.Rotation = 90;
    const auto seen = Measure({wall});
    EXPECT_NEAR(seen.LargestConnectedExposedFloorRatio, seen.ExposedFloorRatio / 2, 0.01);
    EXPECT_NEAR(seen.ExposedFloorRatio, 0.84, 0.02);
}

TEST_F(PileProjection, MissingArtIsAnError) {
    Resources::Hide("ProductionArt/V10/Luggage/");
    EXPECT_THAT([] { Measure({Case(0, {})}); },
                testing::ThrowsMessage<InvalidOperation>(testing::StrEq("Body-alpha diagnostic cannot load LF11.")));
    EXPECT_THROW(GetProjectionDiagnostics(nullptr), std::invalid_argument);
}

} // namespace

} // namespace ostravel
