#pragma once

#include "engine/core/Bounds.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/Penetration.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <optional>

namespace ostravel {

class ColliderGroup;
class ConvexSolid;
class RigidBody;
struct ShapePlacement;

/// Two surfaces in contact take the average of their frictions and the lesser bounciness.
struct PhysicsMaterial {
    std::string name;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0;
};
using PhysicsMaterialRef = std::shared_ptr<const PhysicsMaterial>;

/// A solid shape. It is a piece of the nearest RigidBody on its object or above it, or else it is fixed scenery.
/// Only live colliders collide and are found by queries.
class Collider : public Component {
public:
    RigidBody* Body() const;
    const PhysicsMaterialRef& GetMaterial() const { return material; }
    void SetMaterial(PhysicsMaterialRef value);
    /// How near another shape must come for a contact to be kept.
    float ContactOffset() const { return contactOffset; }
    void SetContactOffset(float offset);
    /// Also while it is switched off.
    virtual Bounds WorldBounds() const = 0;

    void OnCreate() override;
    void OnEnable() override { MarkChanged(); }
    void OnDisable() override { MarkChanged(); }
    void OnDestroy() override;

    // For the collision world.
    virtual std::vector<ConvexSolid> Solids(const ShapePlacement& placement) const = 0;
    virtual std::optional<Penetration> PenetrationOf(const OrientedBox& box) const = 0;
    /// Works out what it keeps of its place in the world now, so that queries that follow only read it.
    virtual void CachePlace() const = 0;
    ColliderGroup* Group() const { return group; }
    void SetGroup(ColliderGroup* value) { group = value; }
    /// Rises whenever a property of its own changes.
    int Revision() const { return revision; }

protected:
    explicit Collider(PhysicsMaterialRef material) : material(std::move(material)) {}

    ShapePlacement WorldPlacement() const;
    void MarkChanged();

private:
    PhysicsMaterialRef material;
    float contactOffset = 0.01f;
    ColliderGroup* group = nullptr;
    int revision = 0;
};

} // namespace ostravel
