/*
 * Draws the overlay in one immediate pass: it makes the styles if needed, works out the layout
 * from the current screen, then places the labels and the button. The panel textures are computed
 * pixel by pixel rather than loaded, and are baked once per SliceHud. Positions follow the screen
 * on each pass, while the styles stay as first made.
 */
#include "prototype2d/hud/SliceHud.h"

#include "engine/host/Screen.h"
#include "engine/render/Texture.h"
#include "foundation/text/RidazorLocalization.h"

namespace ostravel {
namespace {

constexpr float InstructionSeconds = 11;

// Pixels of the panels' textures.
constexpr int PanelSide = 64;
constexpr float CornerRadius = 14;
// Wider than the corner radius, so the whole curve lies within the corner slices and is not
// stretched with the panel.
constexpr float SliceBorder = 18;

Color PanelColorAt(Vec2 pixelCenter, Color fill, Color border) {
    constexpr float Half = PanelSide / 2.0f;
    // The distance in pixels from the rounded outline, negative inside. At the middle of an edge
    // the outermost pixel gives 31.5 - 18 - 14 = -0.5; the corner pixel gives about 19.1 - 14 =
    // 5.1 and ends up transparent.
    const float outside = Length(glm::max(glm::abs(pixelCenter - Half) - (Half - CornerRadius), 0.0f)) - CornerRadius;
    // The fill turns into the border between 2.7 and 1.4 pixels inside the outline. The alpha then
    // fades from 0.5 inside to 0.8 outside, which smooths the edge.
    const Color color = Lerp(fill, border, SmoothStep(InverseLerp(-2.7f, -1.4f, outside)));
    return color.WithAlpha(color.a * SmoothStep(InverseLerp(0.8f, -0.5f, outside)));
}

TextureRef CreateRoundedGuiTexture(Color fill, Color border) {
    std::vector<Color32> pixels;
    for (int y = 0; y < PanelSide; ++y)
        for (int x = 0; x < PanelSide; ++x)
            pixels.push_back(Color32::From(PanelColorAt(Vec2(x, y) + 0.5f, fill, border)));
    return Texture::Create("Ostravel HUD Panel", Vec2i(PanelSide), std::move(pixels));
}

} // namespace

SliceHudLayout SliceHud::CurrentLayout() {
    // A twelfth of the width within limits: 720 pixels give 60, while 1080 would give 90 and is
    // held at 78.
    const float unit = Clamp(Screen::Width() / 12.0f, 42, 78);
    return SliceHudLayout::Calculate(Screen::Width(), Screen::Height(), Screen::SafeArea(), unit);
}

bool SliceHud::Draw(Gui& gui, int displayedBagCount, bool offerNewPile, float secondsPlayed) {
    using Texts = RidazorLocalization;
    EnsureGuiStyles();
    const SliceHudLayout layout = CurrentLayout();
    gui.Label(layout.Status, Texts::Format("game.baggage_count", displayedBagCount), statusStyle);
    // The button is drawn only when a new pile is offered, as && skips the call otherwise.
    const bool asked = offerNewPile && gui.Button(layout.RestartButton, Texts::Text("game.new_pile"), buttonStyle);
    if (secondsPlayed < InstructionSeconds) gui.Label(layout.Hint, Texts::Text("game.legacy.instructions"), hintStyle);
    return asked;
}

void SliceHud::EnsureGuiStyles() {
    // The status style's background marks all three styles as made, since they are filled together
    // below.
    if (statusStyle.normal.background) return;
    const auto bake = CreateRoundedGuiTexture; // fill, then border
    const TextureRef hudPanelTexture = bake({0.025f, 0.055f, 0.095f, 0.9f}, {0.32f, 0.64f, 0.88f, 0.7f});
    const TextureRef hudHintTexture = bake({0.025f, 0.045f, 0.07f, 0.84f}, {0.34f, 0.44f, 0.58f, 0.54f});
    const TextureRef hudButtonTexture = bake({0.065f, 0.13f, 0.2f, 0.95f}, {0.42f, 0.7f, 0.9f, 0.78f});
    const TextureRef hudButtonHoverTexture = bake({0.085f, 0.2f, 0.29f, 0.98f}, {0.58f, 0.84f, 1, 0.92f});
    const TextureRef hudButtonActiveTexture = bake({0.045f, 0.1f, 0.16f, 0.98f}, {1, 0.67f, 0.28f, 0.92f});

    // A width of 1080 gives 28 here, then 26 for the hint and 25 for the button. The smaller caps
    // below only matter near the limit: 34 leads to 30 and 28.
    const int fontSize = std::clamp(RoundToInt(Screen::Width() * 0.026f), 16, 34);
    statusStyle = {
        .fontSize = fontSize,
        .bold = true,
        .padding = {18, 6},
        .border = SliceBorder,
        .normal = {{0.9f, 0.95f, 1, 0.92f}, hudPanelTexture},
    };
    hintStyle = {
        .fontSize = std::min(fontSize, 32) - 2,
        .padding = {18, 6},
        .border = SliceBorder,
        .normal = {{0.88f, 0.92f, 0.96f, 0.88f}, hudHintTexture},
    };
    buttonStyle = {
        .fontSize = std::min(fontSize, 31) - 3,
        .bold = true,
        .padding = {16, 6},
        .border = SliceBorder,
        .normal = {{0.92f, 0.97f, 1, 1}, hudButtonTexture},
        .hover = {Color::White, hudButtonHoverTexture},
        .pressed = {{1, 0.88f, 0.65f, 1}, hudButtonActiveTexture},
    };
}

} // namespace ostravel
