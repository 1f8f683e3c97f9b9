#pragma once

#include "engine/ui/Graphic.h"

namespace ostravel {

/// Draws the feel-drag mode's cues in strokes over the whole screen. Points and directions are in fractions of it.
class GameFeelCueGraphic final : public Graphic {
public:
    /// On a bag that can be taken.
    struct Mark {
        Vec2 Point;
        Vec2 PullDirection;
        bool PullOnly = false; // it cannot be lifted straight out
        bool Closed = false;   // its lane is broken
    };
    struct Cues {
        Rect belt; // empty for none
        bool showTarget = false;
        Vec2 target;
        bool validTarget = false;
        bool pulling = false;
        Vec2 grip;
        Vec2 direction;
        Vec2 blockedPoint; // where a pick was refused
        float blockedOpacity = 0;
        std::optional<Vec2> pressureUpperPoint; // on the bag that was in the way
    };

    void Present(std::span<const Mark> visible, const Cues& shown);
    void Clear();

protected:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

private:
    std::vector<Mark> marks;
    Cues cues;
    bool blank = true;
};

} // namespace ostravel
