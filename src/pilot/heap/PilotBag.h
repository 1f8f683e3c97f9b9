#pragma once

#include "engine/core/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "foundation/BagColorId.h"
#include "hall/PlayfieldBag.h"
#include "pilot/heap/ExtractionPlan.h"

#include <optional>
#include <vector>

namespace ostravel {

/// One bag of the heap. Its body, boxes and renderers are on or below its object, and go with it.
class PilotBag final : public Component, public PlayfieldBag {
public:
    /// The bag that the collider is a piece of, or none.
    static PilotBag* OwnerOf(const Collider& collider);

    Vec3 Position() const { return Object().Position(); }
    Quat Rotation() const { return Object().Rotation(); }
    bool IsActive() const { return Object().IsActiveInHierarchy(); }
    bool IsSoftBag() const { return IsDuffel || IsBackpack; }
    /// Neither its speed nor its spin, in radians, is above the limit.
    bool IsSlowerThan(float speed, float spin) const;

    /// Around the main box and those of the others that are switched on.
    Bounds DirectContactBounds() const;
    /// Where one of its boxes would be if the bag had that pose.
    OrientedBox BoxAt(const BoxCollider& box, Vec3 position, Quat rotation) const;
    /// Hands `visit` the corners of all its query boxes as seen from its position, if it had that rotation. Belt
    /// riders and thrown bags ask this every frame, so it gathers nothing.
    template <class Visit>
    void ForEachCornerOffset(Quat rotation, Visit visit) const {
        for (const BoxCollider* shape : QueryShapes) {
            const OrientedBox box = BoxAt(*shape, Vec3(), rotation);
            for (const Vec3& corner : Bounds{Vec3(), box.halfExtents}.Corners())
                visit(box.center + box.rotation * corner);
        }
    }
    /// In that pose its query boxes would overlap nothing else.
    bool HybridPoseClear(Vec3 position, Quat rotation) const;
    /// How its kind lies on level ground.
    Quat LyingRotation() const { return Euler(IsDuffel ? 0.0f : IsBackpack ? -90.0f : 90.0f, 0, 0); }

    void SetFeelPose(Vec3 position, Quat rotation) { Object().SetPose(position, rotation); }
    void EnableBagContacts(bool enabled);
    /// From now on it goes only where it is put.
    void TakeFromPhysics();
    void HandBackToPhysics(Vec3 velocity, Vec3 angularVelocity);

    BagColorId Color = BagColorId::Blue;
    BoxCollider* ContactShape = nullptr;                  // the main box
    std::optional<std::vector<Collider*>> PhysicalShapes; // none for a bag that is only its main box
    bool Removed = false;                                 // delivered or collected
    bool IsRemovable = false;
    ostravel::ExtractionState ExtractionState = ostravel::ExtractionState::Blocked;
    Vec3 ExtractionDirection; // of its plan's first leg; the shipped game leaves this and the distance alone
    float ExtractionDistance = 0;
    bool IsDuffel = false;
    bool IsBackpack = false;
    bool ConservativeTouchSweep = false; // a neighbour that it touches is judged by the exact test
};

} // namespace ostravel
