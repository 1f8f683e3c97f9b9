/*
 * Builds a switch row and keeps it in line with the stored value, which is the only record of
 * whether it is on. A press flips that value and runs `changed`; the thumb then travels towards it
 * in Tick. Refresh sets the row's opacity and repaints the thumb where it is, without moving it
 * on.
 */
#include "menus/appearance/AppearanceToggle.h"

#include "engine/ui/GroupOpacity.h"
#include "foundation/ui/PresentationUI.h"
#include "foundation/ui/TerminalGlyph.h"
#include "menus/appearance/RidazorAppearanceGlyph.h"
#include "menus/controls/SwitchLook.h"
#include "menus/controls/WindowParts.h"

namespace ostravel {
namespace {

constexpr float RowHeight = 44;
constexpr SwitchLook Look{.trackOff = {0.14f, 0.24f, 0.31f, 1},
                          .trackOn = {0.24f, 0.49f, 0.41f, 1},
                          .thumbMin = {0.07f, 0.15f},
                          .thumbMax = {0.48f, 0.85f},
                          .thumbTravel = 0.45f};

} // namespace

AppearanceToggle::AppearanceToggle(AppearanceCard& card, SceneObject& page, const Binding& binding,
                                   const AppearanceCard::Action& changed)
    : binding(binding) {
    const std::string name = AppearanceCard::CaptionName(binding.key);
    const float y = binding.y;
    SceneObject& row = WindowParts::Layer(page, name + " group");
    group = row.Add<GroupOpacity>();
    AddIcon(card, row, name);
    card.Label(row, binding.key, [y](Vec2 size) { return Rect{47, y, size.x - 129, RowHeight}; }, {15});

    track = WindowParts::Capsule(row, name + " switch", {0, 0}, {1, 1}, Look.trackOff);
    // The switch is 26 high and starts 9 down, which centres it in the row of 44.
    card.Layout().Place(track->GetRect(), [y](Vec2 size) { return Rect{size.x - 60, y + 9, 44, 26}; });
    knob = WindowParts::Disc(*track, "Thumb", Look.thumbMin, Look.thumbMax, {0.86f, 0.97f, 0.93f, 1}).GetRect();
    // Starts at the stored value, so a switch that is already on does not slide there when first
    // shown.
    position.SnapTo(binding.value());

    // Takes copies of the binding and of `changed`, because the card keeps this action long after
    // the constructor's references are gone.
    const auto flip = [binding, changed] {
        binding.apply(!binding.value());
        changed();
    };
    // The whole row answers, not just the switch. The hit hangs on the page, so it counts only
    // while that page shows.
    card.AddHit(page, CardRow(16, y, RowHeight), flip, binding.enabled);
}

void AppearanceToggle::AddIcon(AppearanceCard& card, SceneObject& row, const std::string& name) const {
    UiRect& icon = PresentationUI::Rect(row, name + " icon");
    card.Layout().Place(icon, [y = binding.y](Vec2) { return Rect{16, y + 11, 22, 22}; });
    // Compared as a string_view, so the characters decide and not the pointers. The symbol must
    // not be null.
    if (binding.symbol == std::string_view("sound")) {
        TerminalGlyph::Add(icon, binding.symbol, {0, 0}, {1, 1});
        return;
    }
    auto& glyph = icon.Object().Add<RidazorAppearanceGlyph>();
    glyph.Symbol = binding.symbol;
    glyph.SetColor(WindowParts::GlyphColor);
}

void AppearanceToggle::Refresh() {
    group->SetAlpha(binding.enabled() ? 1 : AppearanceCard::DisabledAlpha);
    PaintToggle();
}

void AppearanceToggle::Tick() {
    position.StepToward(binding.value());
    PaintToggle();
}

void AppearanceToggle::PaintToggle() {
    Look.Paint(*track, *knob, position.Eased());
}

} // namespace ostravel
