#pragma once

#include "engine/ui/SmoothGraphic.h"

namespace ostravel {

/// The monitor on the advert ticket.
class RidazorRewardedScreenGraphic final : public SmoothGraphic {
public:
    // What it shows; any other state is Play too.
    static constexpr int Play = 0;
    static constexpr int Loading = 1;
    static constexpr int Retry = 2;

    /// The white ticket with its two notches.
    static SpriteRef ButtonSprite();

    int State() const { return state; }
    void SetState(int value) { Change(state, value); }

    void OnFrame() override;

private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

    int state = Play;
    int loadingFrame = -1;
};

} // namespace ostravel
