#pragma once

#include "engine/core/Rect.h"

#include <functional>

namespace ostravel {

/// A rectangle of the appearance card for a card of the given size. All is in card units, 360 to the width of the
/// surface, with y measured down from the card's top.
using CardArea = std::function<Rect(Vec2 card)>;

/// Across the card, with the same margin at both sides.
inline CardArea CardRow(float margin, float y, float height) {
    return [=](Vec2 card) { return Rect{margin, y, card.x - 2 * margin, height}; };
}

} // namespace ostravel
