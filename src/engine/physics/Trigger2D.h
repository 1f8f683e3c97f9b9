#pragma once

#include "engine/core/Bounds.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace ostravel {

/// An area in the world's x-y plane that points can be tested against. It follows its object's place, turn and scale.
class Trigger2D : public Component {
public:
    /// The live triggers that hold the point, oldest first.
    static std::vector<Trigger2D*> AllAt(Vec2 point);

    /// False while it is not live.
    bool Contains(Vec2 point) const;
    /// Also while it is switched off.
    virtual Bounds WorldBounds() const = 0;
};

class BoxTrigger2D final : public Trigger2D {
public:
    explicit BoxTrigger2D(Vec2 size, Vec2 offset = {});

    Vec2 Size() const;
    Vec2 Offset() const;
    void SetShape(Vec2 size, Vec2 offset);
    Bounds WorldBounds() const override;
};

class CircleTrigger2D final : public Trigger2D {
public:
    explicit CircleTrigger2D(float radius);

    float Radius() const;
    Bounds WorldBounds() const override;
};

} // namespace ostravel
