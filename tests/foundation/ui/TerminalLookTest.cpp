/*
 * Checks the shading, spacing and press movement that give panels, titles and buttons their look.
 * Effects are components added to an image or label, and they show in the mesh that the graphic
 * builds next. Presses come from simulated touches or from direct calls, and the tests then run
 * frames, since the movement eases over time. Hiding an object ends its press at once, without a
 * frame in between.
 */
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "foundation/ui/PresentationUI.h"
#include "foundation/ui/RidazorPurchaseButton.h"
#include "foundation/ui/RidazorRewardedScreenGraphic.h"
#include "foundation/ui/StartupButtonPress.h"
#include "foundation/ui/StartupTitleTreatment.h"
#include "foundation/ui/TerminalButtonFeedback.h"
#include "foundation/ui/TerminalFaceGradient.h"
#include "foundation/ui/TerminalSurface.h"
#include "support/CanvasTest.h"

namespace ostravel {
namespace {

class TerminalLook : public CanvasTest {
protected:
    /// Of a flat white panel, clockwise from the bottom left.
    template <class Effect>
    std::vector<Color> CornersWith() {
        Image& panel = Sized<Image>({200, 100});
        panel.Object().Add<Effect>();
        std::vector<Color> colors;
        // Relies on the panel's mesh having just its four corners, in the order the expected lists
        // use.
        for (const UiVertex& vertex : panel.CurrentMesh().vertices) colors.push_back(vertex.color.ToColor());
        return colors;
    }
};

TEST_F(TerminalLook, FacesAndGlassAreShadedFromTheirCorners) {
    const auto shade = IsColor({0.87f, 0.87f, 0.87f, 0.87f});
    // The order is bottom left, top left, top right, bottom right. The gradient multiplies alpha
    // along with the colour, so the bottom also turns slightly transparent.
    EXPECT_THAT(CornersWith<TerminalFaceGradient>(), testing::ElementsAre(shade, Color::White, Color::White, shade));
    const auto bottom = IsColor({0.043f, 0.11f, 0.17f});
    EXPECT_THAT(CornersWith<TerminalSurface>(),
                testing::ElementsAre(bottom, IsColor({0.1455f, 0.252f, 0.322f}), IsColor({0.1f, 0.2f, 0.27f}), bottom));
}

TEST_F(TerminalLook, TitleIsSpacedOutCentredAndGraded) {
    TextLabel& title = Sized<TextLabel>({600, 200}, "HHH", 100);
    title.SetAlignment(TextAlign::Left);
    // A copy, taken before the treatment is added, so that it keeps the untreated positions for
    // comparison.
    const UiMesh plain = title.CurrentMesh();
    auto& treatment = title.Object().Add<StartupTitleTreatment>();
    treatment.tracking = 10;

    const UiMesh& mesh = title.CurrentMesh();
    const auto moved = [&](int character) {
        // A character has six vertices, so 6 * n is the first one of character n.
        return mesh.vertices[character * 6].position.x - plain.vertices[character * 6].position.x;
    };
    // Centring shifts all letters alike, so subtracting the first letter's movement leaves the
    // tracking: 10 for the second and 20 for the third.
    EXPECT_NEAR(moved(1) - moved(0), 10, 1e-3f);
    EXPECT_NEAR(moved(2) - moved(0), 20, 1e-3f);
    // Holds although the label is aligned left: the treatment centres the title itself.
    EXPECT_NEAR(mesh.Extent().Center().x, 0, 1e-3f);
    EXPECT_THAT(mesh.vertices[0].color.ToColor(), IsColor(treatment.bottom));
    EXPECT_THAT(mesh.vertices[1].color.ToColor(), IsColor(treatment.top));
}

TEST_F(TerminalLook, HeldFaceShrinksUntilTheFingerLeavesOrItIsHidden) {
    Image& face = Sized<Image>({200, 100});
    face.SetTakesHits(true);
    SceneObject& object = face.Object();
    object.Add<TerminalButtonFeedback>();
    const auto& press = object.Add<StartupButtonPress>();
    // With game time stopped the button must still move, because menus are used while the game is
    // paused.
    Time::SetScale(0);
    Press(At(0.5f, 0.5f));
    RunSeconds(1);
    EXPECT_TRUE(press.Pressed());
    EXPECT_EQ(object.LocalScale(), Vec3(0.98f));

    SetFrameRate(22);
    MoveTo(At(0.1f, 0.1f));
    EXPECT_FALSE(press.Pressed());
    // One frame of 1/22 second at a rate of 22 covers 1 - 1/e = 0.632 of the way back from 0.98 to
    // 1, which gives about 0.9926.
    EXPECT_NEAR(object.LocalScale().x, 0.98f + 0.02f * 0.632f, 1e-4f);

    Release();
    Press(At(0.5f, 0.5f));
    object.SetActive(false);
    EXPECT_FALSE(press.Pressed());
    // Full size is restored by the hiding itself; otherwise the button would come back still
    // shrunken.
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

class RaisedButton : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        surface = Sized<Image>({400, 100}, Color(1, 0, 0, 0.5f));
        // The caption is added before the skin is initialised, so that it is among the content the
        // skin moves with the face.
        caption = PresentationUI::Label(*surface, "Buy", {0, 0}, {1, 1}, 30);
        skin = surface->Object().Add<RidazorPurchaseButton>();
        skin->Initialize(surface);
    }
    // Finds a layer by the exact name the skin gives it, so renaming a layer there means changing
    // these tests too.
    Image& Layer(std::string_view name) { return *Root().Find(name)->Get<Image>(); }

    Handle<Image> surface;
    Handle<TextLabel> caption;
    Handle<RidazorPurchaseButton> skin;
};

TEST_F(RaisedButton, PressSinksTheFaceWithItsContentAndHidingRaisesIt) {
    // A second call must not build the layers again, so there are still three children.
    skin->Initialize(surface);
    EXPECT_EQ(surface->Object().Children().size(), 3U);
    // The surface no longer draws itself; the layers take over its look.
    EXPECT_FALSE(surface->IsEnabled());
    EXPECT_NEAR(Layer("Purchase soft shadow").GetColor().a, 0.18f, 1e-5f);

    skin->SetPressed(true);
    RunSeconds(0.5);
    EXPECT_EQ(skin->PressAmount(), 1);
    // The caption fills the surface, whose lower edge is at 1150, so its position shows how far
    // the face has sunk: 4.3 pixels.
    EXPECT_NEAR(caption->GetRect().ScreenRect().y, 1150 - 4.3f, 1e-3f);
    // The shadow thins from 0.18 to 0.08 as the face comes down.
    EXPECT_NEAR(Layer("Purchase soft shadow").GetColor().a, 0.08f, 1e-5f);

    Root().SetActive(false);
    EXPECT_FALSE(skin->Pressed());
    EXPECT_EQ(skin->VisualFace().Offset(), Vec2());
    EXPECT_NEAR(Layer("Purchase soft shadow").GetColor().a, 0.18f, 1e-5f);
}

TEST_F(RaisedButton, LongFrameAdvancesThePressByATwentiethOfASecond) {
    skin->SetPressed(true);
    // A frame of 0.2 seconds counts as 0.05, so a hitch does not finish the movement in one jump.
    RunFrameOf(0.2);
    EXPECT_NEAR(skin->PressAmount(), 0.541f, 1e-3f);
}

TEST_F(RaisedButton, UnavailableOneIsGreyAndCannotBePressed) {
    skin->SetPressed(true);
    skin->SetEnabled(false);
    EXPECT_FALSE(skin->Pressed());
    // Pressing is ignored while the button is disabled, so the frame after it leaves the amount at
    // 0.
    skin->SetPressed(true);
    RunFrame();
    EXPECT_EQ(skin->PressAmount(), 0);
    // The red is drawn towards grey, while the surface's own alpha of 0.5 is kept.
    EXPECT_THAT(Layer("Purchase face").GetColor(), IsColor({0.412f, 0.175f, 0.203f, 0.5f}));
    EXPECT_NEAR(Layer("Purchase top glint").GetColor().a, 0.08f, 1e-5f);
    // The content fades as a group, so caption and icons need no colours of their own for this
    // state.
    EXPECT_EQ(skin->ContentRoot().Object().Get<GroupOpacity>()->Alpha(), 0.6f);
}

TEST_F(RaisedButton, LayersFollowTheSurfacesColourSpriteAndMaterial) {
    surface->SetColor({0, 1, 0});
    surface->SetSprite(RidazorRewardedScreenGraphic::ButtonSprite());
    surface->SetMaterial(Material::Create(Shader::DefaultCanvas()));
    // The layers pick up the surface's new look in the next frame, not in the setters.
    RunFrame();
    // The rim is the surface's colour moved 0.24 of the way to white, so green becomes (0.24, 1,
    // 0.24).
    EXPECT_THAT(Layer("Purchase illuminated rim").GetColor(), IsColor({0.24f, 1, 0.24f}));
    EXPECT_THAT(Layer("Purchase lower edge").GetColor(), IsColor({0.02f, 0.49f, 0.087f}));
    EXPECT_EQ(Layer("Purchase soft shadow").GetSprite(), surface->GetSprite());
    // The glint stays a plain rectangle even when the surface gets a shaped sprite.
    EXPECT_EQ(Layer("Purchase top glint").GetSprite(), nullptr);
    EXPECT_EQ(caption->GetMaterial(), surface->GetMaterial());
}

} // namespace

} // namespace ostravel
