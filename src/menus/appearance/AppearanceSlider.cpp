/*
 * Builds a slider from a title, a value text and a rail with optional stops, and ties it to the
 * stored value through the functions of its binding. A press or drag goes through SetFrom, which
 * only stores; the thumb, the filled range and the text move when Refresh reads the value back.
 * The touch area is tracked by the card's layout, so it keeps up with every change of size.
 */
#include "menus/appearance/AppearanceSlider.h"

#include "engine/ui/GroupOpacity.h"
#include "foundation/ui/PresentationUI.h"
#include "menus/controls/WindowParts.h"

namespace ostravel {
namespace {

// Card units.
constexpr float RailMargin = 22;
constexpr float TitleHeight = 22;
constexpr float TouchHeight = 44;
constexpr float TitleShare = 0.44f; // of the card's width

// Canvas units.
constexpr float StopSize = 9, ThumbSize = 51;

UiRect& AddDot(Image& rail, std::string name, float along, float size, Color color) {
    UiRect& dot = WindowParts::Disc(rail, std::move(name), {0, 0}, {1, 1}, color).GetRect();
    dot.Pin({along, 0.5f}, Vec2(size));
    return dot;
}

} // namespace

// The touch area runs from y + 22 to y + 66 and the rail from y + 42 to y + 46, so both are
// centred on y + 44. Moving one means moving the other.
AppearanceSlider::AppearanceSlider(AppearanceCard& card, SceneObject& page, const Binding& binding)
    : binding(binding), touch(card.Layout().Track(CardRow(RailMargin, binding.y + TitleHeight, TouchHeight))) {
    const std::string name = AppearanceCard::CaptionName(binding.key);
    const float y = binding.y;
    SceneObject& row = WindowParts::Layer(page, name + " slider group");
    group = row.Add<GroupOpacity>();

    const auto titleArea = [y](Vec2 size) { return Rect{16, y, TitleShare * size.x, TitleHeight}; };
    // Begins where the title ends and stops 16 short of the card's edge: on a card of 328 it runs
    // from 160.32 to 312.
    const auto valueArea = [y](Vec2 size) {
        return Rect{TitleShare * size.x + 16, y, (1 - TitleShare) * size.x - 32, TitleHeight};
    };
    card.Label(row, binding.key, titleArea, {12}).SetColor(AppearanceCard::QuietText);
    output = card.Label(row, "", valueArea, {12, TextAlign::Right});
    BuildRail(card, row, name);
}

void AppearanceSlider::BuildRail(AppearanceCard& card, SceneObject& row, const std::string& name) {
    Image& rail = card.Panel(row, name + " rail", CardRow(RailMargin, binding.y + 42, 4), {0.22f, 0.34f, 0.42f, 1});
    fill = PresentationUI::Panel(rail, "Selected range", {0, 0}, {1, 1}, PresentationUI::Mint).GetRect();
    // Three stops land at 0, 0.5 and 1. The spacing divides by one less than the count, so a count
    // is either 0, which adds no dots, or at least 2.
    for (int i = 0; i < binding.stops; ++i)
        AddDot(rail, "Stage " + std::to_string(i + 1), i / (binding.stops - 1.0f), StopSize, {0.67f, 0.84f, 0.83f, 1});
    knob = AddDot(rail, "Slider thumb", 0, ThumbSize, {0.79f, 0.98f, 0.9f, 1});
}

bool AppearanceSlider::IsUsable() const {
    return group->Object().IsActiveInHierarchy() && binding.enabled();
}

void AppearanceSlider::SetFrom(float x, const AppearanceLayout& layout) const {
    const Rect area = Area(layout);
    // On a card of 328 the area runs from 22 to 306, so x = 164 stores 0.5.
    binding.apply(InverseLerp(area.x, area.XMax(), x));
}

void AppearanceSlider::Refresh() {
    const float value = Clamp01(binding.value());
    fill->SetAnchorMax({value, 1});
    knob->SetAnchors({value, 0.5f}, {value, 0.5f});
    output->SetText(binding.caption());
    group->SetAlpha(binding.enabled() ? 1 : AppearanceCard::DisabledAlpha);
}

} // namespace ostravel
