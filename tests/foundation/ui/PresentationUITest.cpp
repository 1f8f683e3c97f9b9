/*
 * Checks the building blocks of the interface: buttons, panels, icons, localised texts and the
 * header's layout. Widgets are built under the canvas root from anchors given as fractions of
 * their parent, then compared by order, font, pixels or place on the screen. Localised ones listen
 * for language changes while they are active and catch up when they are shown again.
 */
#include "foundation/ui/PresentationUI.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundation/FoundationHooks.h"
#include "foundation/text/RidazorLocalization.h"
#include "foundation/ui/LocalizedUiRefresh.h"
#include "foundation/ui/LocalizedUiText.h"
#include "foundation/ui/RidazorHeaderLayout.h"
#include "support/CanvasTest.h"

namespace ostravel {
namespace {

using UI = PresentationUI;

class Toolkit : public CanvasTest {
protected:
    void SetUp() override {
        // The hooks have to run for the localised widgets to work, and the canvas is set up
        // afterwards so that it belongs to the restarted engine.
        Restart([] {}, FoundationHooks(), "Test");
        CanvasTest::SetUp();
    }
};

TEST_F(Toolkit, ButtonsStandOnTheirUnderlayAndTakeNoHits) {
    const Image& primary = UI::Button(Root(), "Go", {0.1f, 0.2f}, {0.9f, 0.3f});
    const Image& secondary = UI::SecondaryButton(Root(), "Back", {0.1f, 0.5f}, {0.9f, 0.6f}, 30);
    const auto& children = Root().Children();
    // Each underlay comes before its button among the children, which puts it beneath.
    EXPECT_THAT(children, testing::ElementsAre(Root().Find("Go underlight"), &primary.Object(),
                                               Root().Find("Back edge"), &secondary.Object()));
    // The button spans 0.1 to 0.9 by 0.2 to 0.3. Its underlay reaches 0.005 farther on either
    // side, 0.004 below and 0.002 above.
    EXPECT_THAT(children[0]->Get<UiRect>()->Anchors(), IsRect({0.095f, 0.196f, 0.81f, 0.106f}, 1e-5f));
    EXPECT_EQ(UI::Caption(primary).GetFont(), Font::Load("Startup02/exo2-600"));
    EXPECT_EQ(UI::Caption(secondary).GetFont(), Font::Load("Startup02/manrope-600"));
    EXPECT_EQ(UI::Caption(secondary).FontSize(), 30);
    // The point lies in the middle of the first button, yet nothing is hit: a caller that wants
    // touches has to turn them on.
    EXPECT_EQ(Canvas::HitTest(At(0.5f, 0.25f)), nullptr);
}

TEST_F(Toolkit, RoundedPanelsShareOneSpriteWithSoftCorners) {
    const auto sprite = [&](bool rounded) {
        return UI::Panel(Root(), "Panel", {0, 0}, {1, 1}, UI::Ink, rounded).GetSprite();
    };
    EXPECT_EQ(sprite(false), nullptr);
    EXPECT_EQ(sprite(true), sprite(true));
    const auto pixels = sprite(true)->GetTexture()->ReadPixels();
    const auto alpha = [&](int x, int y) { return pixels[y * 96 + x].a; };
    EXPECT_EQ(alpha(48, 48), 255);
    EXPECT_EQ(alpha(1, 48), 255);
    // The outermost column stays empty, so the shape begins at the second.
    EXPECT_EQ(alpha(0, 48), 0);
    // From the pixel's middle (7.5, 7.5) to (24, 24) is 16.5 * 1.414. An arc of radius 23 with a
    // ramp one pixel wide covers 23.5 - 23.33, about 0.165, and that part of 255 is 42.
    EXPECT_NEAR(alpha(7, 7), 42, 1); // 23.33 pixels from the corner's centre
}

TEST_F(Toolkit, IconIsTheLargestSquareInItsFrame) {
    AddPicture("UI03/Badge", {4, 4});
    const RawImage& icon = UI::Icon(Sized<Image>({200, 100}), "Badge", {0, 0}, {1, 1});
    EXPECT_EQ(icon.GetTexture(), Texture::Load("UI03/Badge"));
    // The frame's centre is (540, 1200), and its height of 100 limits the square, which runs from
    // 490 to 590 and from 1150 to 1250.
    EXPECT_THAT(icon.GetRect().ScreenRect(), IsRect({490, 1150, 100, 100}));
}

TEST_F(Toolkit, LocalisedButtonIsNamedInRussianAndFollowsTheLanguage) {
    const Image& button = UI::LocalizedButton(Root(), "menu.play", {0, 0}, {1, 1});
    const TextLabel& caption = UI::Caption(button);
    // The object's name is the Russian text whatever language is shown, so a search by name works
    // in either.
    EXPECT_EQ(button.Object().Name(), "Играть");
    EXPECT_EQ(caption.Text(), "Play");
    RidazorLocalization::SetPreference("ru");
    EXPECT_EQ(caption.Text(), "Играть");

    Root().SetActive(false);
    RidazorLocalization::SetPreference("en");
    // A hidden caption misses the change and keeps its old text until it is shown.
    EXPECT_EQ(caption.Text(), "Играть");
    Root().SetActive(true);
    EXPECT_EQ(caption.Text(), "Play");
}

TEST_F(Toolkit, BindingAgainOnlyChangesTheKey) {
    TextLabel& label = UI::LocalizedLabel(Root(), "menu.play", {0, 0}, {1, 1}, 30, false, "Caption");
    LocalizedUiText::Bind(label, "menu.continue");
    LocalizedUiText::Bind(nullptr, "menu.play");
    RidazorLocalization::SetPreference("ru");
    EXPECT_EQ(label.Text(), "Продолжить");
    // A second component would also write its own text at each change and might overwrite the new
    // key's.
    EXPECT_EQ(Root().Find("Caption")->GetAllInTree<LocalizedUiText>().size(), 1U);

    LocalizedUiText::Bind(label, "");
    EXPECT_EQ(label.Text(), "Продолжить");
}

TEST_F(Toolkit, WindowIsRefreshedByALanguageChangeAndByShowingAgain) {
    std::string calls;
    LocalizedUiRefresh::Attach(Root(), [&] { calls += 'a'; });
    // The second callback joins the first instead of replacing it, and they run in the order they
    // were attached. Attaching calls neither.
    LocalizedUiRefresh::Attach(Root(), [&] { calls += 'b'; });
    RidazorLocalization::SetPreference("ru");
    Root().SetActive(false);
    RidazorLocalization::SetPreference("en");
    EXPECT_EQ(calls, "ab");
    Root().SetActive(true);
    EXPECT_EQ(calls, "abab");
}

TEST_F(Toolkit, HeaderKeepsItsUnitsOnLargeSmallAndNotchedScreens) {
    using Header = RidazorHeaderLayout;
    constexpr Vec2 Large{1080, 2400}, Small{320, 640};
    constexpr Rect Whole{0, 0, 1, 1}, Notched{0, 0, 1, 0.95f};
    const auto pixels = [](Rect area, Vec2 size) { return Rect::FromCorners(area.Min() * size, area.Max() * size); };
    // The button is 44 units, 12 from the right and 8 from the top. A unit is 3 pixels at a width
    // of 1080, giving 132, 36 and 24, but stays 1 pixel on the small screen. The notch lowers the
    // top to 0.95 * 2400 = 2280, so that button ends at 2256.
    EXPECT_THAT(pixels(Header::Area(0, Large, Whole), Large), IsRect({912, 2244, 132, 132}));
    EXPECT_THAT(pixels(Header::Area(1, Large, Notched), Large), IsRect({756, 2124, 132, 132}));
    EXPECT_THAT(pixels(Header::GameplayArea(0, Large, Whole), Large), IsRect({912, 2232, 132, 132}));
    EXPECT_THAT(pixels(Header::Area(0, Small, Whole), Small), IsRect({264, 588, 44, 44}));
    // The width of 0.389 holds while there is room. On the last screen it would reach 11.5 + 97.25
    // = 108.75, but the third button starts at 250 - 12 - 44 - 2 * 52 = 90, so the counter ends 12
    // pixels before it, at 78.
    EXPECT_THAT(Header::CounterArea(Large, Notched), IsRect({0.046f, 0.875f, 0.389f, 0.065f}, 1e-5f));
    // So narrow that the counter gives way to the third button.
    EXPECT_THAT(pixels(Header::CounterArea({250, 640}, Whole), {250, 640}), IsRect({11.5f, 590.4f, 66.5f, 41.6f}));
}

} // namespace

} // namespace ostravel
