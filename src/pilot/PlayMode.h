#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ostravel {

/// How a scene's pilot plays. The flags are tested in the order game feel, likeness, basic, and stay as they are once
/// the pilot has started.
struct PlayMode {
    bool gameFeel = false;
    bool likeness = false; // game feel switches it on too
    bool dense48 = false;  // basic play with 48 bags in place of 12
    bool directTouch = true;
    bool chaoticFill = true;
    std::int32_t fillSeedBase = 0; // 0 draws one at random for each pilot
    std::string GameFeelLayoutName = "FeelPile01";

    // For a scene that sets its flags one by one. Game feel brings likeness with it.
    void SetGameFeel(bool on) {
        gameFeel = on;
        likeness = likeness || on;
    }
    void SetLikeness(bool on) { likeness = on; }
    void SetDense48(bool on) { dense48 = on; }
    void SetDirectTouch(bool on) { directTouch = on; }
    void SetGameFeelLayoutName(std::string name) { GameFeelLayoutName = std::move(name); }

    bool GameFeel() const { return gameFeel; }
    bool Likeness() const { return likeness; }
    bool Dense48() const { return dense48; }
    /// The shipped game.
    bool DirectTouch() const { return gameFeel && directTouch; }
    /// Game feel with the older hand, which pulls a bag out of a frozen heap along its plan.
    bool FeelDrag() const { return gameFeel && !directTouch; }
    bool ChaoticFill() const { return DirectTouch() && chaoticFill; }
    std::string_view FeelIdleHint() const {
        return DirectTouch() ? "game.hint.double_tap" : "game.hint.drag_double_tap";
    }
};

} // namespace ostravel
