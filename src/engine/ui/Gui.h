#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/GuiStyle.h"

#include <functional>

namespace ostravel {

class Image;
class TextLabel;

/// An immediate-mode overlay: late in every frame it calls `pass`, and shows what that asked for over everything else.
/// Areas are pixels from the top left of the screen, y down.
class Gui final : public Component {
public:
    explicit Gui(std::function<void(Gui&)> pass) : pass(std::move(pass)) {}

    void Label(const Rect& area, std::string_view text, const GuiStyle& style);
    /// True in the frame in which a press that began in the area is released there.
    bool Button(const Rect& area, std::string_view text, const GuiStyle& style);

    /// The texts of the last pass, in order.
    std::vector<std::string> ShownTexts() const;

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override { HideFrom(0); }
    void OnDestroy() override;

private:
    struct Widget {
        Handle<Image> background;
        Handle<TextLabel> caption;
    };

    Widget& NextWidget();
    void Show(const Rect& area, std::string_view text, const GuiStyle& style, const GuiStyle::Look& look);
    void HideFrom(std::size_t first);

    std::function<void(Gui&)> pass;
    Handle<SceneObject> canvas;
    std::vector<Widget> widgets;
    std::size_t used = 0;
};

} // namespace ostravel
