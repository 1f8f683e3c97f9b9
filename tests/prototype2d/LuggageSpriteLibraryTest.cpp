/*
 * Pins how the sprite library maps a colour and an owner, or a silhouette and variant, to a cell
 * of the packed luggage pictures. It covers the cell positions, the common size of the sprites,
 * and what becomes of values outside their enums.
 */
#include "PrototypeTest.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace ostravel {
namespace {

using Library = LuggageSpriteLibrary;
using LuggageAtlases = PrototypeTest;
using enum LuggagePresentationOwner;

TEST_F(LuggageAtlases, CellsAreCountedFromTheTopLeftAndShared) {
    const SpriteRef base = Library::GetSprite(BagColorId::Red, LF10);
    EXPECT_EQ(base->Name(), "Luggage Base Red 02");
    EXPECT_THAT(base->GetTexture()->Name(), testing::HasSubstr("Purple"));
    // Cell 2 starts 2 * 256 = 512 pixels from the left. The rectangle's y counts from the bottom,
    // so the top row has the large y.
    EXPECT_EQ(base->PixelRect(), (Rect{512, 512, 256, 256}));
    EXPECT_EQ(base, Library::GetSprite(BagColorId{9}, BagSilhouette::Duffel, 0));

    const SpriteRef pose = Library::GetSprite(BagColorId::Yellow, PPA06);
    EXPECT_EQ(pose->PixelRect(), (Rect{512, 0, 512, 512}));
    EXPECT_EQ(pose->PivotPixels(), Vec2(256, 48));
    EXPECT_EQ(Library::GetShadowSprite(PPA06)->Name(), "Luggage Pose Shadow 05");
}

TEST_F(LuggageAtlases, EveryOwnerIsPackagedAsOneUnitSquare) {
    for (int index = 0; index < 20; ++index) {
        const LuggagePresentationOwner owner{index};
        std::vector sprites{Library::GetShadowSprite(owner)};
        for (const BagColorId color : AllBagColors) sprites.push_back(Library::GetSprite(color, owner));
        for (const SpriteRef& sprite : sprites) {
            // Stops here on a missing sprite, since the next line dereferences it.
            ASSERT_TRUE(sprite) << NameOf(owner);
            EXPECT_EQ(Vec2(sprite->LocalBounds().Size()), Vec2(1)) << sprite->Name();
        }
    }
}

TEST_F(LuggageAtlases, ValuesOutOfRangeAreFolded) {
    const LuggagePresentationOwner stray{25};
    EXPECT_EQ(Library::GetSprite(BagColorId::Blue, stray), Library::GetSprite(BagColorId::Blue, LF01));
    EXPECT_EQ(Library::GetColliderSize(stray), Vec2(0.56f, 0.8f));
    EXPECT_EQ(Library::GetPoseCell(stray), 7);
    EXPECT_EQ(Library::ResolveVariant(BagSilhouette{9}, -3), 9);
    EXPECT_EQ(Library::ResolveVariant(BagSilhouette::WideCase, 5), 3);
    // The lowest int has no positive counterpart, so folding by absolute value would overflow
    // here.
    EXPECT_EQ(Library::ResolveVariant(BagSilhouette::WideCase, std::numeric_limits<int>::min()), 0);
}

} // namespace

} // namespace ostravel
