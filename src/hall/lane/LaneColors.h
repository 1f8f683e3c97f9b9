#pragma once

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace ostravel {

/// The parts of a lane whose colour shows whether it works. A missing renderer is not registered.
class LaneColors {
public:
    explicit LaneColors(Color laneColor = Color::White) : laneColor(laneColor) {}

    Color LaneColor() const { return laneColor; }
    /// The wash of the lane's colour that neutral pictures get.
    Color ProductionTint(bool active) const;

    /// In the lane's colour, darkened by the two amounts.
    void RegisterColoredPart(Handle<SpriteRenderer> renderer, float activeDarken, float inactiveDarken);
    void RegisterCustomColoredPart(Handle<SpriteRenderer> renderer, Color active, Color inactive);
    void RegisterProductionPart(Handle<SpriteRenderer> renderer);
    void Apply(bool operational) const;

private:
    struct ColoredPart {
        Handle<SpriteRenderer> Renderer;
        Color ActiveColor;
        Color InactiveColor;
    };

    Color laneColor;
    std::vector<ColoredPart> coloredParts;
};

} // namespace ostravel
