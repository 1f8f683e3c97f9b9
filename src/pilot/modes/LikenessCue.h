#pragma once

#include "pilot/PilotFamily.h"

#include <optional>

namespace ostravel {

class LikenessTouchCueGraphic;

/// Times the mark that the likeness mode draws where a finger has landed on a bag.
class LikenessCue : PilotFamily {
public:
    static constexpr float LikenessCueReleaseDuration = 0.7f; // seconds

    using PilotFamily::PilotFamily;

    void ShowLikenessCue(PilotBag& bag, Vec2 point);
    void UpdateLikenessCue();
    /// Unless immediate it only starts to fade.
    void ClearLikenessCue(bool immediate);

private:
    void EnsureLikenessCue();
    void AimAlong(const ExtractionPlan& plan);
    bool IsObsolete() const;
    float Opacity(float age, float progress) const;

    Handle<LikenessTouchCueGraphic> likenessCueGraphic;
    Handle<PilotBag> likenessCueBag;
    Vec2 likenessCuePoint; // both in fractions of the screen
    Vec2 likenessCueDirection;
    ExtractionState likenessCueState = ExtractionState::Blocked;
    float likenessCueShownAt = 0; // both on the pause clock
    std::optional<float> likenessCueReleasedAt;
    bool likenessCueActive = false;
    bool likenessCueSawHold = false;
    bool likenessCueHasDirection = false;
};

} // namespace ostravel
