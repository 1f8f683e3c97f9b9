/*
 * Keeps two ready-made colours for each registered renderer and switches between them. Registering
 * changes nothing on screen; the colours show once Apply runs, which can be repeated at will
 * because it never alters the stored pairs.
 */
#include "hall/lane/LaneColors.h"

#include "foundation/art/RidazorPalette.h"

namespace ostravel {

Color LaneColors::ProductionTint(bool active) const {
    // Where the lane's colour has a channel at 0, white drops to 0.77 when active and to 0.92 when
    // not.
    return Lerp(Color::White, laneColor, active ? 0.23f : 0.08f).WithAlpha(active ? 1 : 0.78f);
}

void LaneColors::RegisterColoredPart(Handle<SpriteRenderer> renderer, float activeDarken, float inactiveDarken) {
    RegisterCustomColoredPart(renderer, RidazorPalette::Darken(laneColor, activeDarken),
                              RidazorPalette::Darken(laneColor, inactiveDarken));
}

void LaneColors::RegisterCustomColoredPart(Handle<SpriteRenderer> renderer, Color active, Color inactive) {
    if (renderer) coloredParts.push_back({renderer, active, inactive});
}

void LaneColors::RegisterProductionPart(Handle<SpriteRenderer> renderer) {
    RegisterCustomColoredPart(renderer, ProductionTint(true), ProductionTint(false));
}

void LaneColors::Apply(bool operational) const {
    for (const ColoredPart& part : coloredParts)
        if (part.Renderer) part.Renderer->SetColor(operational ? part.ActiveColor : part.InactiveColor);
}

} // namespace ostravel
