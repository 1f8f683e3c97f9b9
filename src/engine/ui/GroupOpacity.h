#pragma once

#include "engine/scene/SceneObject.h"

namespace ostravel {

/// Fades the graphics of its object and of all below it. Nested groups multiply; a faded graphic still takes hits.
class GroupOpacity final : public Component {
public:
    explicit GroupOpacity(float alpha = 1) : alpha(Clamp01(alpha)) {}

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

private:
    float alpha;
};

} // namespace ostravel
