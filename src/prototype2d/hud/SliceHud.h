#pragma once

#include "engine/ui/Gui.h"
#include "prototype2d/hud/SliceHudLayout.h"

namespace ostravel {

/// The prototype's overlay: the count of bags, the new-pile button and, at first, a line of instructions.
class SliceHud {
public:
    static SliceHudLayout CurrentLayout();
    /// One pass of the Gui. True when the player asks for a new pile.
    bool Draw(Gui& gui, int displayedBagCount, bool offerNewPile, float secondsPlayed);

private:
    /// The letters keep the size that suited the screen at the first pass.
    void EnsureGuiStyles();

    GuiStyle statusStyle;
    GuiStyle hintStyle;
    GuiStyle buttonStyle;
};

} // namespace ostravel
