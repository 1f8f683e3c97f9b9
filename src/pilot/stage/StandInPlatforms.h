#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/Assets.h"

namespace ostravel {

class SceneObject;

/// The unseen ground under the heap in the development modes, which have no playfield, and the plane that catches
/// the heap's shadow there.
class StandInPlatforms {
public:
    StandInPlatforms(SceneObject& parent, Vec3 pileCenter, PhysicsMaterialRef material)
        : parent(parent), pileCenter(pileCenter), material(std::move(material)) {}

    /// A floor inside a low bevel, for the likeness modes.
    void BuildBowl();
    /// A floor inside an upright rim, for basic and dense play.
    void BuildTray(bool dense);

private:
    SceneObject& Place(std::string name, Vec3 offset);
    void BuildFloor(std::string name, float middle, Vec2 size);
    void BuildShadowPlane(std::string name, float middle, Vec2 scale, const MaterialRef& catcher);

    SceneObject& parent;
    Vec3 pileCenter;
    PhysicsMaterialRef material;
};

} // namespace ostravel
