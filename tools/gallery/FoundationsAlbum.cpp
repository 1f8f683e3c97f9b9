/*
 * Lays out the interface's shared pieces on one tall sheet and photographs it. Shoot registers
 * BuildSheet as a scene and opens it; BuildSheet makes the overlay, camera and canvas, then hands
 * that canvas to one Add function after another. Each Add function has a band of the sheet to
 * itself, given as fractions that run up from 0 at the bottom, and Row splits most bands into
 * equal cells. A new piece therefore needs a free band or a free cell.
 */
#include "engine/host/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gui.h"
#include "engine/ui/OutlineEffect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ShadowEffect.h"
#include "foundation/FoundationHooks.h"
#include "foundation/art/RuntimeShapeFactory.h"
#include "foundation/ui/ConsentCheckGraphic.h"
#include "foundation/ui/PresentationUI.h"
#include "foundation/ui/RidazorPurchaseButton.h"
#include "foundation/ui/RidazorRewardedPerforationGraphic.h"
#include "foundation/ui/RidazorRewardedScreenGraphic.h"
#include "foundation/ui/SettingsGearGraphic.h"
#include "foundation/ui/StartupGlowGraphic.h"
#include "foundation/ui/StartupNeonFace.h"
#include "foundation/ui/StartupTitleTreatment.h"
#include "foundation/ui/StatisticsChartGraphic.h"
#include "foundation/ui/TerminalGlyph.h"
#include "foundation/ui/TerminalSurface.h"
#include "gallery/Gallery.h"

namespace ostravel {
namespace {

using UI = PresentationUI;
using Monitor = RidazorRewardedScreenGraphic;

constexpr Vec2 Min{0, 0}, Max{1, 1};
constexpr Color DarkInk{0.045f, 0.16f, 0.15f};

/// A strip of the sheet that hands out its cells from the left.
class Row {
public:
    // The strip leaves 6% of the sheet free on either side. The number of cells only sets their
    // width, so it has to cover the calls to come.
    Row(UiParent sheet, float bottom, float top, int cells)
        : strip(UI::Rect(sheet, "Row", {0.06f, bottom}, {0.94f, top})), cells(cells) {}

    UiRect& Next() {
        // The cast keeps the division from rounding down to 0. With 4 cells the third call has
        // used at 2, so its cell runs from 0.5 to 0.75.
        const float left = static_cast<float>(used++) / cells;
        UiRect& cell = UI::Rect(strip, "Cell", {left, 0}, {left + 1.0f / cells, 1});
        // Narrows the cell by 24 units, which leaves a gap between neighbours.
        cell.SetExtraSize({-24, 0});
        return cell;
    }
    // Uses up one cell just as Next does, so the two can be mixed along a row, and fits a square
    // inside it.
    UiRect& NextSquare() {
        UiRect& square = UI::Rect(Next(), "Square");
        square.FitInParent(1);
        return square;
    }

private:
    // Only a reference: the strip belongs to the sheet and stays there after the Row has gone out
    // of scope.
    UiRect& strip;
    int cells;
    int used = 0;
};

void AddTitle(UiParent sheet) {
    TextLabel& title = UI::Label(sheet, "RIDAZOR", {0, 0.91f}, {1, 0.98f}, 130, true);
    title.SetColor(Color::White);
    title.Object().Add<StartupTitleTreatment>().tracking = 12;
    title.Object().Add<ShadowEffect>(Color(0.53f, 0.73f, 1, 0.24f), Vec2(0, -3));
}

void AddTypefaces(UiParent sheet) {
    // Latin, Cyrillic, digits and an arrow show what each font covers, and AVATAR has letter pairs
    // that show its kerning.
    constexpr const char* Pangrams = "Pack my box with five dozen liquor jugs: AVATAR 48 ↗\nСъешь же ещё этих мягких "
                                     "французских булок, да выпей чаю";
    Row row(sheet, 0.775f, 0.905f, 3);
    for (const FontRef& font : {UI::Font(true), UI::Font(false), Font::BuiltIn()}) {
        TextLabel& label = UI::Label(row.Next(), Pangrams, Min, Max, 28);
        label.SetFont(font);
        label.SetAlignment(TextAlign::TopLeft);
    }
    // One text in three styles: large and bold, large with an outline, and at half the size.
    Row styles(sheet, 0.735f, 0.77f, 3);
    UI::LocalizedLabel(styles.Next(), "menu.settings", Min, Max, 44, true).SetBold(true);
    UI::LocalizedLabel(styles.Next(), "menu.settings", Min, Max, 44)
        .Object()
        .Add<OutlineEffect>(Color::Black, Vec2(2, -2));
    UI::LocalizedLabel(styles.Next(), "menu.settings", Min, Max, 22);
}

void AddPanels(UiParent sheet) {
    Row row(sheet, 0.66f, 0.72f, 4);
    UI::Panel(row.Next(), "Flat", Min, Max, UI::Mint, false);
    UI::Panel(row.Next(), "Rounded", Min, Max, UI::Mint);
    UI::Panel(row.Next(), "Thin", {0, 0.42f}, {1, 0.58f}, UI::Mint);
    // The panel sticks out of its cell to the right and below, so the mask should leave only its
    // left and top edges in sight.
    UI::Panel(row.Next().Object().Add<RectMask>(), "Masked", {0.2f, -0.5f}, {1.5f, 0.8f}, UI::Mint);
}

// Returns the skin so that the caller can put the button into another state.
RidazorPurchaseButton& AddRaisedButton(UiParent cell) {
    Image& surface = UI::Panel(cell, "Raised", Min, Max, UI::Mint);
    UI::LocalizedLabel(surface, "menu.play", Min, Max, 39, true).SetColor(DarkInk);
    auto& skin = surface.Object().Add<RidazorPurchaseButton>();
    skin.Initialize(surface);
    return skin;
}

void AddButtons(UiParent sheet) {
    UI::LocalizedButton(sheet, "menu.continue", {0.07f, 0.585f}, {0.49f, 0.64f});
    UI::LocalizedSecondaryButton(sheet, "menu.new_pile", {0.52f, 0.585f}, {0.93f, 0.64f});
    // The same button three times: at rest, pressed and disabled.
    Row row(sheet, 0.515f, 0.565f, 3);
    AddRaisedButton(row.Next());
    AddRaisedButton(row.Next()).SetPressed(true);
    AddRaisedButton(row.Next()).SetEnabled(false);
}

void AddSymbols(UiParent sheet) {
    Row glyphs(sheet, 0.445f, 0.49f, 8);
    for (const char* symbol : {"home", "chart", "music", "reset", "sound", "layers", "external", "vibration"})
        TerminalGlyph::Add(glyphs.Next(), symbol, Min, Max);

    // Three monitor states, three drawn graphics and two icons fill the eight cells. The icons
    // take a whole cell, the others a square.
    Row row(sheet, 0.38f, 0.425f, 8);
    for (const int state : {Monitor::Play, Monitor::Loading, Monitor::Retry})
        UI::Draw<Monitor>(row.NextSquare(), "Monitor", Min, Max, UI::Mint).SetState(state);
    UI::Draw<ConsentCheckGraphic>(row.NextSquare(), "Check", Min, Max, UI::Mint);
    UI::Draw<SettingsGearGraphic>(row.NextSquare(), "Gear", Min, Max, UI::Mint);
    UI::Draw<StatisticsChartGraphic>(row.NextSquare(), "Chart", Min, Max, UI::Mint);
    UI::Icon(row.Next(), "Tollsand", Min, Max);
    UI::Icon(row.Next(), "LuggageCluster", Min, Max);
}

void AddTicketAndNeon(UiParent sheet) {
    Row row(sheet, 0.295f, 0.347f, 2);
    // The ticket's parts are placed by fractions of the ticket itself. The perforation, 0.6% of
    // its width, falls in the gap between the monitor, which ends at 0.22, and the label, which
    // starts at 0.28.
    const Image& ticket = row.Next().Object().Add<Image>(UI::Mint, Monitor::ButtonSprite());
    UI::Draw<Monitor>(ticket, "Monitor", {0.05f, 0.2f}, {0.22f, 0.8f}, DarkInk);
    UI::Draw<RidazorRewardedPerforationGraphic>(ticket, "Perforation", {0.262f, 0.17f}, {0.268f, 0.88f}, DarkInk);
    UI::LocalizedLabel(ticket, "menu.continue", {0.28f, 0}, Max, 39, true).SetColor(DarkInk);

    const UiRect& neon = row.Next();
    // The glow reaches past the cell on both sides and below it.
    UI::Draw<StartupGlowGraphic>(neon, "Glow", {-0.15f, -0.46f}, {1.15f, 0.18f}, {0.4f, 1, 0.824f, 0.6f});
    // The same face 8% lower, with only its base, so that it shows under the edge of the face
    // added next.
    UI::Draw<StartupNeonFace>(neon, "Depth", {0, -0.08f}, {1, 0.92f}).baseOnly = true;
    UI::LocalizedLabel(UI::Draw<StartupNeonFace>(neon, "Face", Min, Max), "menu.play", Min, Max, 56);
}

void AddBakedShapes(UiParent sheet) {
    using Shapes = RuntimeShapeFactory;
    // The order matters, as the loop below picks the row by index.
    const SpriteRef sprites[] = {
        Shapes::RoundedRectangle(0.23f),
        Shapes::BottomRoundedRectangle(0.3f),
        Shapes::Capsule(),
        Shapes::Circle(),
        Shapes::SoftCircle(),
        Shapes::Diamond(),
        Shapes::DeepPlatformBody(),
        Shapes::DeepPlatformBasin(),
        Shapes::DeepPlatformOuterEdge(),
        Shapes::DeepPlatformRubberRim(),
        Shapes::DeepPlatformFrontWall(),
        Shapes::DeepPlatformFrontLip(),
        Shapes::DeepPlatformRearLip(),
        Shapes::DeepPlatformBasinHighlight(),
        Shapes::DeepPlatformFrontSheen(),
    };
    // Indices 0 to 5 fill the first row, 6 to 10 the second and 11 to 14 the third, whose fifth
    // cell stays empty.
    Row rows[] = {{sheet, 0.22f, 0.247f, 6}, {sheet, 0.125f, 0.2f, 5}, {sheet, 0.04f, 0.115f, 5}};
    for (std::size_t i = 0; i < std::size(sprites); ++i)
        rows[i < 6 ? 0 : i < 11 ? 1 : 2].NextSquare().Object().Add<Image>(UI::TextColour, sprites[i]);
}

void DrawOverlay(Gui& gui) {
    // Read on each call, so the label follows a resize: at a width of 405 the font size is 10.53,
    // rounded to 11.
    const Vec2 screen = Screen::Size();
    const GuiStyle style{.fontSize = RoundToInt(screen.x * 0.026f),
                         .bold = true,
                         .normal = {DarkInk, Monitor::ButtonSprite()->GetTexture()}};
    gui.Label(Rect::FromCorners(screen * Vec2(0.77f, 0.91f), screen * Vec2(0.95f, 0.935f)), "Overlay", style);
}

void BuildSheet() {
    SceneObject::Create("Overlay").Add<Gui>(DrawOverlay);
    // Made before the canvas, whose settings refer to it.
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    const auto& sheet = SceneObject::Create("Sheet").Add<Canvas>(CanvasSettings{.camera = camera});
    // Added ahead of the other pieces, which lie within its area.
    UI::Panel(sheet, "Glass", {0.02f, 0.01f}, {0.98f, 0.99f}, Color::White).Object().Add<TerminalSurface>();
    for (const auto add : {AddTitle, AddTypefaces, AddPanels, AddButtons, AddSymbols, AddTicketAndNeon, AddBakedShapes})
        add(sheet);
}

void Shoot(Gallery& gallery) {
    TestEngine game;
    game.Restart([] { Scenes::Register("Sheet", BuildSheet); }, FoundationHooks(), "Sheet");
    game.RunSeconds(0.5);
    gallery.CaptureInBothLanguages(game, "foundations");
    // Capture draws without running a frame, so one has to run after the resize for the layout to
    // take up the new size. The picture is in English, the language that CaptureInBothLanguages
    // sets last.
    Screen::Resize({405, 900});
    game.RunFrame();
    gallery.Capture(game, "foundations-small");
}

const Album album("foundations", Shoot);

} // namespace

} // namespace ostravel
