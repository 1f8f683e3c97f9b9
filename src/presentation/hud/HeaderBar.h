#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

#include <string>

namespace ostravel {

class PilotStage;
class SceneObject;
class UiRect;

/// Where the counter and the three buttons at the top of the game lie. Areas are fractions of the screen, y up.
class HeaderBar {
public:
    static constexpr int SettingsSlot = 0, AppearanceSlot = 1, HelpSlot = 2;
    static constexpr Color SymbolColor{0.77f, 0.91f, 0.94f, 1};

    explicit HeaderBar(const PilotStage& stage) : stage(stage) {}

    /// The whole picture when the camera draws into a texture.
    Rect TourSafeArea() const;
    Rect HeaderArea(int slot) const;
    Rect CounterArea() const;
    /// A button's area in pixels.
    Rect ScreenArea(int slot) const;
    /// The middle of a button, in pixels.
    Vec2 ScreenPoint(int slot) const;
    bool Hits(int slot, Vec2 screenPoint) const;

    /// A button's frame, still without its symbol. It is only drawn: its host looks for presses with Hits.
    UiRect& AddButton(SceneObject& canvas, int slot, std::string name, std::string frameName) const;

private:
    const PilotStage& stage;
};

} // namespace ostravel
