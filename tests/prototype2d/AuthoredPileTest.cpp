/*
 * Tests the pile whose resting bags are shown by prepared pictures placed according to a manifest.
 * The first tests follow a good manifest: pictures stand in for the bags' own bodies, a lifted bag
 * changes to its body, and a new pile brings the same layout back. The others spoil the manifest
 * or a picture before launching and expect two logged errors and an ordinary pile of 48 that can
 * still be played.
 */
#include "PrototypeTest.h"
#include "engine/scene/Scenes.h"

namespace ostravel {
namespace {

using Art = AuthoredPileArt;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto Fallback = "Pile 01 authored presentation failed; retaining gameplay fallback art.";

class AuthoredPile : public PrototypeTest {
protected:
    static AuthoredPileManifest Manifest() {
        return AuthoredPileManifest::Parse(Resources::LoadText(Art::ManifestResourcePath)->text).value();
    }

    // Takes the getter of a renderer and lists the bags for which it is both present and live, so
    // a bag without that renderer is simply left out.
    std::vector<int> Showing(SpriteRenderer* (BagPiece::*part)() const) {
        return IdsOf(
            Controller().Pile().Where([&](const BagPiece& bag) { return (bag.*part)() && (bag.*part)()->IsLive(); }));
    }

    void ExpectPlainPileAfter(std::string_view error) {
        // Exactly two errors, in this order: the particular cause, then the general notice of the
        // fallback. A third message would fail the match.
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr(std::string(error)), Fallback));
        EXPECT_FALSE(Controller().IsAuthoredPile01Active());
        EXPECT_EQ(Showing(&BagPiece::BodyRenderer).size(), 48U);
        EXPECT_TRUE(SendOneBag());
    }
};

TEST_F(AuthoredPile, ItsPicturesStandForTheBagsUntilOneIsPickedUp) {
    const auto manifest = Manifest();
    LaunchPrototype();
    EXPECT_EQ(Controller().ActiveAuthoredRestOwnerCount(), 30);
    EXPECT_EQ(Showing(&BagPiece::AuthoredRestRenderer).size(), 32U);
    EXPECT_THAT(Showing(&BagPiece::BodyRenderer), testing::IsEmpty());
    EXPECT_THAT(Showing(&BagPiece::AuthoredPickupCueRenderer),
                testing::UnorderedElementsAre(manifest.primaryBagId, manifest.alternateBagId));

    const float toScreen = static_cast<float>(DefaultScreen.y) / manifest.sourceHeight;
    for (const auto& role : manifest.roles) {
        const Vec2 corner = ToScreen(Piece(role.bagId).AuthoredRestRenderer()->WorldBounds().Min());
        // The manifest measures down from the top of the source picture and the screen up from the
        // bottom, so the bottom edge is subtracted from the source height. A role whose bottom
        // equals that height lands at y = 0. One scale, taken from the heights, serves both axes.
        EXPECT_LT(Distance(corner, Vec2(role.left, manifest.sourceHeight - role.bottom) * toScreen), 0.1f)
            << role.logicalId;
    }

    Press(FindGrip(Piece(manifest.primaryBagId)).value());
    // The lifted bag swaps its rest picture for its body and loses its cue: rest pictures go from
    // 32 to 31, and the other bag keeps its cue.
    EXPECT_THAT(Showing(&BagPiece::BodyRenderer), ElementsAre(manifest.primaryBagId));
    EXPECT_THAT(Showing(&BagPiece::AuthoredPickupCueRenderer), ElementsAre(manifest.alternateBagId));
    EXPECT_EQ(Showing(&BagPiece::AuthoredRestRenderer).size(), 31U);
}

TEST_F(AuthoredPile, OnlyItsTwoBagsLeaveAndThenItRepeats) {
    const auto manifest = Manifest();
    LaunchPrototype();
    const BagPiece& blocked = Piece(manifest.blockedBagId);
    Tap(FindGrip(blocked).value());
    // A tap on the blocked bag tints its picture, while neither this tap nor the next sends a bag
    // away.
    EXPECT_NE(blocked.AuthoredRestRenderer()->GetColor(), Color::White);
    Tap(FindGrip(Piece(manifest.alternateBagId)).value());
    RunUntilAtRest();
    EXPECT_EQ(Controller().LogicalBagCount(), 48);

    while (SendOneBag()) continue;
    RunUntilAtRest();
    // Sending goes on until no bag can leave, and 48 - 46 = 2 have gone.
    EXPECT_EQ(Controller().DisplayedBagCount(), 46);
    // The handle turns false once its object is destroyed, so the later check shows that the old
    // context went with its pile.
    const Handle context(Scenes::FindObject("P01-G04 Persistent Static Context"));
    EXPECT_TRUE(context);

    TapNewPile();
    RunUntilAtRest();
    EXPECT_FALSE(context);
    EXPECT_EQ(Controller().CurrentSeed(), PileLayoutGenerator::AuthoredPile01Seed);
    EXPECT_EQ(Showing(&BagPiece::AuthoredRestRenderer).size(), 32U);
    EXPECT_TRUE(SendOneBag());
}

TEST_F(AuthoredPile, AFaultyManifestLeavesAPlainPileThatPlays) {
    const auto manifest = Manifest();
    // Keeps the trailing comma so that the whole number is matched: without it, a search for id 4
    // would also find 47.
    const auto id = [](std::string_view key, int value) { return fmt::format("\"{}\": {},", key, value); };
    const std::string buried = id("bagId", manifest.foundationRoles[0].bagId);
    // Each case is text to find, its replacement and the error expected. Dropping the brace breaks
    // the parsing, and an empty extra role makes 31 owners where 30 are required. The ids 48 and
    // -1 belong to no bag of the pile, and the primary bag can be picked up, so it can't pass for
    // a buried one.
    const std::array<std::string, 3> cases[] = {
        {"{", "", "is invalid or does not declare 30 Rest owners."},
        {"\"roles\": [", "\"roles\": [{},", "is invalid or does not declare 30 Rest owners."},
        {id("bagId", manifest.roles[0].bagId), id("bagId", 48), "does not map cleanly"},
        {id("primaryBagId", manifest.primaryBagId), id("primaryBagId", -1), "does not map cleanly"},
        {buried, id("bagId", manifest.primaryBagId), "foundation role is invalid or not buried."},
    };
    for (const auto& [from, to, error] : cases) {
        PackageEdited(Art::ManifestResourcePath, from, to);
        LaunchPrototype();
        ExpectPlainPileAfter(error);
    }
}

TEST_F(AuthoredPile, AMissingOrMisfitPictureLeavesAPlainPileThatPlays) {
    // Read before the first launch, which takes the manifest away.
    const auto role = Manifest().roles[0];
    LaunchPrototype({}, {std::string(Art::ManifestResourcePath)});
    ExpectPlainPileAfter("Missing Pile 01 runtime manifest at assets/Layouts/");

    LaunchPrototype({}, {Art::OwnerResourcePath("P01-B05", "StaticContext")});
    ExpectPlainPileAfter("Pile 01 static context for P01-B05 is missing or has invalid bounds.");

    // One unit narrower than the manifest says, so the picture is there but its bounds don't fit.
    AddPicture(Art::OwnerResourcePath(role.logicalId, "Rest"), role.Size() - Vec2(1, 0));
    LaunchPrototype();
    ExpectPlainPileAfter("Pile 01 Rest owner " + role.logicalId + " is missing or has invalid bounds.");
}

} // namespace

} // namespace ostravel
