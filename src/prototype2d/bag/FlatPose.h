#pragma once

#include "engine/scene/SceneObject.h"

namespace ostravel {

/// An object's place and turn in the world, with its own scale.
struct FlatPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    static FlatPose Of(const SceneObject& object) {
        return {object.Position(), object.Rotation(), object.LocalScale()};
    }

    void ApplyTo(SceneObject& object) const {
        object.SetPose(position, rotation);
        object.SetLocalScale(scale);
    }

    FlatPose Toward(const FlatPose& target, float t) const {
        return {Lerp(position, target.position, t), Slerp(rotation, target.rotation, t), Lerp(scale, target.scale, t)};
    }

    /// In −180..180.
    float Angle() const { return DeltaAngle(0, EulerAngles(rotation).z); }
};

inline Quat FlatTurn(float angle) {
    return Euler(0, 0, angle);
}

/// The point in the plane of the sprites.
constexpr Vec3 Flattened(Vec3 point) {
    return {point.x, point.y, 0};
}

} // namespace ostravel
