#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "foundation/ui/UiParent.h"

#include <string>
#include <string_view>

namespace ostravel {

/// Small pieces that several windows are made of. Corners are fractions of the parent, y up.
class WindowParts {
public:
    static constexpr Color EdgeColor{0.25f, 0.4f, 0.48f, 1};
    static constexpr Color GlyphColor{0.62f, 0.75f, 0.82f, 1};

    /// An empty child that fills its parent.
    static SceneObject& Layer(UiParent parent, std::string name);
    /// Dims all that lies behind a window.
    static Image& Shade(UiParent parent, std::string name, float alpha);
    /// A window's rounded card of dark glass.
    static Image& Glass(UiParent parent, std::string name, Vec2 min, Vec2 max);
    static Image& Capsule(UiParent parent, std::string name, Vec2 min, Vec2 max, Color color);
    /// Stays round whatever the shape of its rectangle.
    static Image& Disc(UiParent parent, std::string name, Vec2 min, Vec2 max, Color color);
    /// Without a text yet.
    static TextLabel& Blank(UiParent parent, std::string name, Vec2 min, Vec2 max, int size, TextAlign alignment,
                            bool heading = false);

    /// Objects are named after the Russian text of their key, whatever the language.
    static std::string NameOf(std::string_view key);
    /// "35%" for 0.35.
    static std::string Percent(float share);
    static constexpr Rect Grown(Rect area, Vec2 margin) {
        return {area.x - margin.x, area.y - margin.y, area.width + 2 * margin.x, area.height + 2 * margin.y};
    }
};

} // namespace ostravel
