#pragma once

#include "engine/core/Rect.h"

#include <functional>
#include <vector>

namespace ostravel {

class Graphic;

/// The areas of a window that answer a tap, in fractions of the screen. In an interactive window the canvas delivers
/// the taps; in any other the host's presses are looked up here.
class TapTargets {
public:
    using Action = std::function<void()>;

    explicit TapTargets(bool interactive) : interactive(interactive) {}

    bool IsInteractive() const { return interactive; }
    /// An interactive window makes a button of `face`, which the pointer tints unless told not to.
    void Add(Graphic& face, Rect area, Action action, bool tinted = true);
    /// Runs the first action whose area holds the point.
    void Press(Vec2 point) const;

    /// In an interactive window, a tap on `shade` runs `close` unless it lands on `card`.
    void CloseOutside(Graphic& shade, Graphic& card, Action close) const;

private:
    struct Hit {
        Rect area;
        Action action;
    };

    bool interactive;
    std::vector<Hit> hits;
};

} // namespace ostravel
