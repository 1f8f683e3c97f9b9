#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/TextLabel.h"
#include "foundation/ui/UiParent.h"

#include <optional>

namespace ostravel {

/// The builders of every window, menu and HUD. Each makes one child between `min` and `max`, fractions of its parent
/// with y up. Nothing that they make takes pointer hits.
class PresentationUI {
public:
    /// Left out, an object is named after the Russian text of its key.
    using ObjectName = std::optional<std::string>;

    static constexpr Color Ink{0.055f, 0.115f, 0.18f, 0.98f};
    static constexpr Color TextColour{0.85f, 0.94f, 0.94f, 1};
    static constexpr Color Mint{0.7f, 0.91f, 0.83f, 1};
    static constexpr int SecondaryFontSize = 37;

    /// Without corners it fills its parent.
    static UiRect& Rect(UiParent parent, std::string name, Vec2 min = {0, 0}, Vec2 max = {1, 1});
    /// A Rect with a graphic of type T in that colour.
    template <std::derived_from<Graphic> T>
    static T& Draw(UiParent parent, std::string name, Vec2 min, Vec2 max, Color color = Color::White) {
        T& graphic = Rect(parent, std::move(name), min, max).Object().Add<T>();
        graphic.SetColor(color);
        return graphic;
    }
    static Image& Panel(UiParent parent, std::string name, Vec2 min, Vec2 max, Color color, bool rounded = true);
    /// Shows its name.
    static TextLabel& Label(UiParent parent, std::string name, Vec2 min, Vec2 max, int size, bool heading = false);
    /// The mint button. Returns its face, which has the caption below it and the underlight before it.
    static Image& Button(UiParent parent, const std::string& name, Vec2 min, Vec2 max);
    /// The dark button. Returns its face, which has the caption below it and the edge before it.
    static Image& SecondaryButton(UiParent parent, const std::string& name, Vec2 min, Vec2 max,
                                  int font = SecondaryFontSize);
    /// The texture "UI03/" + `resource` as the largest square that fits.
    static RawImage& Icon(UiParent parent, const std::string& resource, Vec2 min, Vec2 max);

    static TextLabel& LocalizedLabel(UiParent parent, std::string_view key, Vec2 min, Vec2 max, int size,
                                     bool heading = false, const ObjectName& objectName = {});
    static Image& LocalizedButton(UiParent parent, std::string_view key, Vec2 min, Vec2 max,
                                  const ObjectName& objectName = {});
    static Image& LocalizedSecondaryButton(UiParent parent, std::string_view key, Vec2 min, Vec2 max,
                                           int font = SecondaryFontSize, const ObjectName& objectName = {});

    /// The first label at or below a button's face. Throws when there is none.
    static TextLabel& Caption(UiParent face);
    /// Gives every graphic at or below `root` the material, inactive ones included.
    static void SetMaterial(UiParent root, const MaterialRef& material);
    static FontRef Font(bool heading = false);
};

} // namespace ostravel
