/*
 * Turns the calls of each pass into canvas objects. OnLateFrame rewinds the count and runs the
 * pass, in which each Label or Button takes the next widget and sets it up anew; the widgets left
 * over are then hidden. Widgets are matched by order alone and kept for later frames, so a pass
 * that asks for no more than before creates none.
 */
#include "engine/ui/Gui.h"

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace ostravel {
namespace {

bool Covers(const Rect& area, Vec2 screenPoint) {
    // Screen points count y from the bottom: on a screen 600 high, one at 590 is at 10 in an area.
    return area.Contains({screenPoint.x, Screen::Size().y - screenPoint.y});
}

void ShowBackground(Image& image, const TextureRef& texture, float border) {
    image.SetEnabled(texture != nullptr);
    // The border is read only once the textures match, and then there is a sprite to read it from.
    if (texture && (image.MainTexture() != texture || image.GetSprite()->Border() != Vec4(border)))
        image.SetSprite(Sprite::Create("Gui background", texture, {.border = Vec4(border)}));
}

} // namespace

void Gui::Label(const Rect& area, std::string_view text, const GuiStyle& style) {
    Show(area, text, style, style.normal);
}

bool Gui::Button(const Rect& area, std::string_view text, const GuiStyle& style) {
    const PointerState& pointer = Input::Pointer();
    const bool over = Covers(area, pointer.position);
    // Both the press and the pointer now must be inside, so dragging out and letting go returns
    // false.
    const bool pressedHere = over && Covers(area, pointer.pressPosition);
    Show(area, text, style, pressedHere && pointer.held ? style.pressed : over ? style.hover : style.normal);
    return pressedHere && pointer.releasedThisFrame;
}

std::vector<std::string> Gui::ShownTexts() const {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < used; ++i) texts.push_back(widgets[i].caption->Text());
    return texts;
}

void Gui::OnCreate() {
    canvas = Object().CreateChild("Gui");
    canvas->Add<Canvas>(CanvasSettings{.sortingOrder = std::numeric_limits<int>::max(), .referenceSize = std::nullopt});
}

void Gui::OnLateFrame() {
    used = 0;
    pass(*this);
    HideFrom(used);
}

void Gui::OnDestroy() {
    if (canvas) canvas->Destroy();
}

Gui::Widget& Gui::NextWidget() {
    // The reference returned holds until the next call, which may grow the vector.
    if (used == widgets.size()) {
        SceneObject& object = canvas->CreateChild("Widget");
        object.Add<UiRect>().SetPivot({0, 1});
        Image& background = object.Add<Image>(Color::White, nullptr, Image::Mode::Sliced);
        widgets.push_back({background, object.CreateChild("Caption").Add<TextLabel>()});
    }
    return widgets[used++];
}

void Gui::Show(const Rect& area, std::string_view text, const GuiStyle& style, const GuiStyle::Look& look) {
    const auto& [background, caption] = NextWidget();
    background->Object().SetActive(true);
    background->GetRect().Pin({0, 1}, area.Size());
    background->GetRect().SetOffset({area.x, -area.y});
    ShowBackground(*background, look.background, style.border);

    // Twice the padding, for two sides: 4 makes the caption 8 smaller each way.
    caption->GetRect().SetExtraSize(style.padding * -2.0f);
    caption->SetText(text);
    caption->SetBestFit(style.fontSize / 2, style.fontSize);
    caption->SetBold(style.bold);
    caption->SetAlignment(style.alignment);
    caption->SetColor(look.text);
}

void Gui::HideFrom(std::size_t first) {
    // From OnDisable this becomes 0, so ShownTexts is empty too.
    used = std::min(used, first);
    for (std::size_t i = first; i < widgets.size(); ++i)
        if (widgets[i].background) widgets[i].background->Object().SetActive(false);
}

} // namespace ostravel
