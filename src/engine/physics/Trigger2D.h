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
    bool Contains(Vec2 point) const { return IsLive() && Covers(point); }
    /// Also while it is switched off.
    virtual Bounds WorldBounds() const = 0;

    void OnCreate() override;
    void OnDestroy() override;

private:
    virtual bool Covers(Vec2 point) const = 0;
};

/// A rectangle in its object's own units.
class BoxTrigger2D final : public Trigger2D {
public:
    explicit BoxTrigger2D(Vec2 size, Vec2 offset = {}) : size(size), offset(offset) {}

    Vec2 Size() const { return size; }
    Vec2 Offset() const { return offset; }
    void SetShape(Vec2 newSize, Vec2 newOffset);
    Bounds WorldBounds() const override;

private:
    /// The box as seen along z.
    struct Parallelogram {
        Vec3 center;
        Vec2 halfX, halfY;
    };

    Parallelogram InWorld() const;
    bool Covers(Vec2 point) const override;

    Vec2 size;
    Vec2 offset;
};

/// A circle about its object, which grows with the greater of the object's x and y scales.
class CircleTrigger2D final : public Trigger2D {
public:
    explicit CircleTrigger2D(float radius) : radius(radius) {}

    float Radius() const { return radius; }
    Bounds WorldBounds() const override;

private:
    float WorldRadius() const;
    bool Covers(Vec2 point) const override;

    float radius;
};

} // namespace ostravel
