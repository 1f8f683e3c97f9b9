/*
 * Lays the flat art out in 3D by following the camera's lines of sight from each painted point to
 * a level plane. Initialize first carries the platform's rim to the floor, then builds the bowl,
 * each lane's belt box and receiver frame, and gives the sprites materials that carry a depth
 * plane. The queries flatten a point to belt height and ask the lanes' contacts, which are also
 * updated every frame. As everything is worked out from the camera's view, the camera and the
 * centre must be set before anything is built.
 */
#include "hall/HybridPlayfield.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "hall/ConveyorLayout.h"
#include "hall/scenery/DeepPlatform.h"

#include <fmt/format.h>

#include <algorithm>

namespace ostravel {
namespace {

// Draws the bowl's shadows at a fixed place among the sprites.
constexpr int BowlShadowSortingOrder = 185;
constexpr float BeltBoxWidth = 1.22f;
constexpr float BeltBoxThickness = 0.11f;
constexpr float BeltBoxOverhang = 0.06f; // at either end
constexpr float ReceiverLead = 0.92f;    // how much nearer the camera a receiver stands than the end of its belt
constexpr float ReceiverDepth = 0.3f;
// The most by which a caller of TryGetProjectedThrowCrossing may widen a belt.
constexpr float WidestPadding = 0.14f;
// How far past its last point on the belt a throw's stretch may end and still count.
constexpr float LongestOvershoot = 0.32f;

/// A solid of the receiver, in fractions of its picture from the centre.
struct FramePiece {
    const char* name;
    Vec2 center;
    Vec2 size;
};

// Two posts and a header leave an opening in the middle: between x = -0.375 and 0.375, below y =
// 0.18 - 0.145 = 0.035.
constexpr FramePiece ReceiverFrame[] = {
    {"receiver side", {-0.435f, -0.15f}, {0.12f, 0.58f}},
    {"receiver side", {0.435f, -0.15f}, {0.12f, 0.58f}},
    {"receiver header", {0, 0.18f}, {0.86f, 0.29f}},
};

std::string Label(const ConveyorLane& lane, std::string_view part) {
    return fmt::format("V9 {} {}", NameOf(lane.ColorId()), part);
}

} // namespace

void HybridPlayfield::Initialize(Camera& view, Vec3 pileCentre, PhysicsMaterialRef material, SceneObject& artworkRoot,
                                 std::span<ConveyorLane* const> lanes) {
    // FloorHeight and BeltHeight read the centre, the projections need the camera, and each
    // collider takes the contact material, so these three come first.
    cameraView = view;
    centre = pileCentre;
    contact = std::move(material);

    std::vector<Vec2> rim;
    for (const Vec2& painted : PlatformOutline::ArtworkPoints()) {
        const Vec3 point = ArtworkAtHeight(painted, FloorHeight());
        // The outline is flat and seen from above: its second coordinate is the world's z.
        rim.emplace_back(point.x, point.z);
    }
    outline = PlatformOutline(std::move(rim));

    BuildBowl();
    for (ConveyorLane* lane : lanes) BuildLane(*lane);
    // The front rim gets the depth of the rim's top edge, not of the floor.
    for (SpriteRenderer* sprite : artworkRoot.GetAllInTree<SpriteRenderer>())
        if (sprite->Object().Name() == DeepPlatformFrontRimName)
            SetDepth(sprite, Up, FloorHeight() + PlatformOutline::RimHeight);
}

void HybridPlayfield::BuildBowl() {
    const MeshRef bowl = outline.CreateBowlMesh(FloorHeight());
    owned.push_back(bowl);
    SceneObject& floor = Object().CreateChild("V9 bowl calibrated floor and .38m rim");
    solids.push_back(floor.Add<MeshCollider>(bowl, MeshCollider::Form::Surface, contact));

    SceneObject& shadows = Object().CreateChild("Bowl grounding shadows");
    // The shadows use the same mesh as the floor's collider, lifted slightly off the floor.
    shadows.SetPosition({0, 0.006f, 0});
    const MaterialRef shade = Material::Create(Shader::Load("Prototype3D/Rendering/BowlGroundShadow"));
    owned.push_back(shade);
    auto& renderer = shadows.Add<MeshRenderer>(bowl, shade);
    renderer.SetSortingOrder(BowlShadowSortingOrder);
    renderer.SetReceivesShadows(true);
}

void HybridPlayfield::BuildLane(ConveyorLane& lane) {
    // Both ends slide along their lines of sight to belt height, so the belt's box lies where the
    // player sees the painted belt.
    const Vec3 dock = SeenAtHeight(lane.DockPoint(), BeltHeight());
    const Vec3 receiver = SeenAtHeight(lane.ReceiverPoint(), BeltHeight());
    const Vec3 sight = cameraView->Object().ForwardAxis();
    // The dot product is a depth along the view, so taking ReceiverLead off brings the receiver
    // nearer to the camera.
    const float receiverLevel = Dot(sight, receiver) - ReceiverLead;

    // The small offsets settle who covers whom: the neck lies 0.02 and the span's frame 0.025
    // above the belt, while the broken insert stands 0.025 behind the receiver.
    SetDepth(lane.BeltSurfaceRenderer(), Up, BeltHeight(), true);
    SetDepth(lane.SpanFrameRenderer(), Up, BeltHeight() + 0.025f);
    SetDepth(lane.IntegratedLowerTurnRenderer(), Up, BeltHeight() + 0.02f);
    SetDepth(lane.FixedReceiverRenderer(), sight, receiverLevel);
    SetDepth(lane.BrokenThroatInsertRenderer(), sight, receiverLevel + 0.025f);
    // The span now lies in front of the toolbox. Drawn first, it would cut a hole in it as soon as it began to fade in.
    if (lane.BeltSurfaceRenderer() && lane.ToolboxRenderer())
        lane.ToolboxRenderer()->SetSortingOrder(lane.BeltSurfaceRenderer()->SortingOrder() - 1);

    // The centre is lowered by half the thickness so that the top face is at belt height: with the
    // floor at 0, the centre is at 0.405 and the top at 0.46. The box's z runs from dock to
    // receiver, so its length goes into the third size.
    BoxCollider& belt = Box(Label(lane, "belt contact"), (dock + receiver) / 2.0f + Down * (BeltBoxThickness / 2),
                            LookRotation(receiver - dock),
                            {BeltBoxWidth, BeltBoxThickness, Distance(dock, receiver) + 2 * BeltBoxOverhang});
    beltContacts.push_back({lane, belt, BuildReceiverFrame(lane, receiverLevel)});
    // Called here too, so that the contacts need not wait for the first frame.
    beltContacts.back().FollowBelt();
}

std::vector<Handle<BoxCollider>> HybridPlayfield::BuildReceiverFrame(const ConveyorLane& lane, float level) {
    const SpriteRenderer* picture = lane.FixedReceiverRenderer();
    if (!picture) return {};
    const Quat facing = cameraView->Object().Rotation();
    const Vec3 sight = facing * Forward;
    const Vec2 size = picture->GetSprite()->LocalBounds().Size() * picture->Object().WorldScale();
    const Vec3 painted = picture->Object().Position();
    // Moves the picture's position along the view until its depth equals the level, the same plane
    // that its sprite is given.
    const Vec3 front = painted + sight * (level - Dot(sight, painted));

    std::vector<Handle<BoxCollider>> frame;
    for (const FramePiece& piece : ReceiverFrame) {
        // Half the depth is added so that a solid's front face lies on the receiver's plane and
        // the rest of it reaches 0.3 behind.
        const Vec3 position = front + facing * Vec3(piece.center * size, ReceiverDepth / 2);
        frame.push_back(Box(Label(lane, piece.name), position, facing, Vec3(piece.size * size, ReceiverDepth)));
    }
    return frame;
}

// Every box becomes a child of the playfield and is listed among the solids.
BoxCollider& HybridPlayfield::Box(std::string label, Vec3 position, Quat rotation, Vec3 size) {
    SceneObject& object = Object().CreateChild(std::move(label));
    object.SetPose(position, rotation);
    auto& box = object.Add<BoxCollider>(size, Vec3(), contact);
    solids.push_back(box);
    return box;
}

/// The sprite looks as before, but hides and is hidden as if it lay in the plane.
void HybridPlayfield::SetDepth(SpriteRenderer* renderer, Vec3 normal, float level, bool belt) {
    // Some tiers of art lack a part, so BuildLane may pass null here.
    if (!renderer) return;
    const MaterialRef material =
        Material::Create(Shader::Load("Prototype3D/Rendering/HybridArtwork"), "V9 unchanged pixels / calibrated depth");
    // The plane as normal and negated distance: for Up at 0.46 it is (0, 1, 0, -0.46). Each sprite
    // has its own plane and therefore its own material.
    material->Set("_HybridPlane", Vec4(normal, -level));
    material->Set("_HybridForward", Vec4(cameraView->Object().ForwardAxis(), 0));
    material->Set("_BeltEnabled", belt ? 1.0f : 0.0f);
    material->Set(BeltMotion::BeltRepeatProperty, ConveyorLayout::V9BeltRepeatY);
    renderer->SetMaterial(material);
    owned.push_back(material);
}

void HybridPlayfield::OnFrame() {
    for (const LaneContacts& contacts : beltContacts) contacts.FollowBelt();
}

void HybridPlayfield::OnDestroy() {
    owned.clear();
}

Vec3 HybridPlayfield::AtHeight(Vec2 screenPoint, float height) const {
    const Ray ray = cameraView->ScreenRay(screenPoint);
    // Solves origin.y + t * direction.y = height: from y = 10 with direction.y = -0.8, height 2
    // gives t = 10. A level ray never meets the plane and would divide by zero, so its origin is
    // returned.
    return Approximately(ray.direction.y, 0) ? ray.origin : ray.At((height - ray.origin.y) / ray.direction.y);
}

/// The point at that height which the player sees in the same place.
Vec3 HybridPlayfield::SeenAtHeight(Vec3 point, float height) const {
    return AtHeight(cameraView->WorldToScreen(point), height);
}

Vec3 HybridPlayfield::ArtworkAtHeight(Vec2 point, float height) const {
    // The art lies in a plane through the world's origin that faces the camera, so its x and y are
    // taken along the camera's own axes.
    return SeenAtHeight(cameraView->Object().DirectionToWorld(Vec3(point, 0)), height);
}

bool HybridPlayfield::FullFootprintInside(const PlayfieldBag& bag, Vec3 position, Quat rotation, float margin) const {
    const Vec3 origin = bag.Body->Position();
    // The turn from the bag's present rotation to the asked one. Corners are measured from the
    // body where it is now, turned and set down at the new position, so the bag itself is not
    // moved. A bag without query shapes passes.
    const Quat turn = rotation * Inverse(bag.Body->Rotation());
    for (const BoxCollider* shape : bag.QueryShapes)
        for (const Vec3& corner : Bounds{shape->Center(), shape->Size() / 2.0f}.Corners())
            if (!Contains(position + turn * (shape->Object().PointToWorld(corner) - origin), margin)) return false;
    return true;
}

bool HybridPlayfield::IsLooseEscape(const PlayfieldBag& bag) {
    return escapes.HasEscaped(bag, outline, FloorHeight(), *cameraView);
}

ConveyorLane* HybridPlayfield::TryGetContactLane(const Collider* collider) const {
    // Only belt boxes are compared, so the bowl and the receiver frames give none. The test for
    // null keeps a null argument from matching an empty handle.
    for (const LaneContacts& contacts : beltContacts)
        if (collider && contacts.beltContact.Get() == collider) return contacts.lane.Get();
    return nullptr;
}

std::optional<HybridPlayfield::LaneLanding> HybridPlayfield::TryGetLandingLane(Vec3 point) const {
    point.y = BeltHeight();
    // The first lane that covers the point wins, in the order in which the lanes were given.
    for (const LaneContacts& contacts : beltContacts)
        if (contacts.Covers(point)) return LaneLanding{contacts.lane.Get(), FractionAt(*contacts.lane, point)};
    return std::nullopt;
}

std::optional<HybridPlayfield::LaneSupport> HybridPlayfield::TryGetLaneSupport(const ConveyorLane* lane,
                                                                               Vec3 point) const {
    const LaneContacts* contacts = ContactsOf(lane);
    if (!contacts) return std::nullopt;
    point.y = BeltHeight();
    return SupportAt(*lane, contacts->Nearest(point), point);
}

std::optional<HybridPlayfield::LaneSupport>
HybridPlayfield::TryGetThrowAssistTarget(const ConveyorLane* lane, const PlayfieldBag& bag, Vec3 point) const {
    const LaneContacts* contacts = ContactsOf(lane);
    if (!contacts) return std::nullopt;
    point.y = BeltHeight();
    // May yield no place at all, and then there is no target. Otherwise distance and fraction are
    // those of the held-back place, not of the nearest one.
    const std::optional<Vec3> target = contacts->ClearOfReceiver(contacts->Nearest(point), bag);
    if (!target) return std::nullopt;
    return SupportAt(*lane, *target, point);
}

std::optional<float> HybridPlayfield::TryGetProjectedThrowCrossing(const ConveyorLane* lane, Vec3 from, Vec3 to,
                                                                   float lateralPadding) const {
    const LaneContacts* contacts = ContactsOf(lane);
    if (!contacts) return std::nullopt;
    // Both ends are carried along the line of sight to belt height, since the throw is judged by
    // how it looks and not by its true height.
    const Vec3 end = SeenAtHeight(to, BeltHeight());
    const std::optional<Vec3> last =
        contacts->LastPointOnBelt(SeenAtHeight(from, BeltHeight()), end, Clamp(lateralPadding, 0, WidestPadding));
    // With the last belt point 0.2 before the end the throw still counts; with 0.5 it does not.
    if (!last || Distance(*last, end) > LongestOvershoot) return std::nullopt;
    // With padding the last point may lie beside the belt, so it is first brought onto it.
    return FractionAt(*lane, contacts->Nearest(*last));
}

const LaneContacts* HybridPlayfield::ContactsOf(const ConveyorLane* lane) const {
    // The pointer handed out stays good because beltContacts grows only during Initialize.
    for (const LaneContacts& contacts : beltContacts)
        if (lane && contacts.lane.Get() == lane) return &contacts;
    return nullptr;
}

HybridPlayfield::LaneSupport HybridPlayfield::SupportAt(const ConveyorLane& lane, Vec3 nearest, Vec3 point) const {
    return {nearest, Distance(nearest, point), FractionAt(lane, nearest)};
}

float HybridPlayfield::FractionAt(const ConveyorLane& lane, Vec3 point) const {
    const Vec3 dock = SeenAtHeight(lane.DockPoint(), BeltHeight());
    const Vec3 course = SeenAtHeight(lane.ReceiverPoint(), BeltHeight()) - dock;
    // The share of the course covered, with any offset to the side ignored: 1 unit along a course
    // of 4 gives 4 / 16 = 0.25. Points before the dock give 0 and points past the receiver 1. Dock
    // and receiver must not coincide.
    return Clamp01(Dot(point - dock, course) / SquaredLength(course));
}

} // namespace ostravel
