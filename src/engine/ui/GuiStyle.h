#pragma once

#include "engine/core/Color.h"
#include "engine/render/Assets.h"
#include "engine/ui/TextAlign.h"

namespace ostravel {

/// How a label or a button of the Gui looks, in the built-in font. Lengths are pixels.
struct GuiStyle {
    struct Look {
        Color text = Color::White;
        TextureRef background;
    };

    int fontSize = 14; // a text that would not fit is drawn smaller
    bool bold = false;
    TextAlign alignment = TextAlign::Center;
    Vec2 padding;     // at each side, and above and below
    float border = 0; // of the background's nine slices
    Look normal;
    Look hover; // buttons only
    Look pressed;
};

} // namespace ostravel
