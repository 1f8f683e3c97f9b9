/*
 * Builds the bags of a new heap along one of two paths. Without likeness, bags take their poses
 * from the basic table or the dense recipe and become active at once. With likeness, they start
 * from the recipe's poses, which an authored layout overrides if there is one, and under direct
 * touch they stay inactive. Both paths use BuildBag, which assembles an inactive object and
 * appends it to the list cleared by SpawnPile. As ids are built in rising order, a bag's index in
 * that list equals its id.
 */
#include "pilot/heap/BagSpawner.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "pilot/flight/AirTraffic.h"
#include "pilot/heap/DensePileRecipe.h"
#include "pilot/heap/FillImpact.h"
#include "pilot/heap/LikenessAuthoredStart.h"
#include "pilot/heap/LuggageContactGeometry.h"
#include "pilot/heap/LuggageModel.h"

namespace ostravel {
namespace {

constexpr int BasicCount = 12;
constexpr std::array BackpackIds{7, 20, 21, 22}; // in the shipped game

struct BasicPlacing {
    Vec3 position;
    float yaw;
};

// clang-format off
constexpr BasicPlacing BasicHeap[BasicCount] = {
    {{-1.9f,   0.57f, -1.025f},  -8}, {{0,      0.57f, -1.025f},  11}, {{1.9f, 0.57f, -1.025f}, -8},
    {{-1.9f,   0.57f,  1.025f},  11}, {{0,      0.57f,  1.025f},  -8}, {{1.9f, 0.57f,  1.025f}, 11},
    {{-0.925f, 1.63f, -0.9f},    28}, {{0.925f, 1.63f, -0.9f},   -24},
    {{-0.925f, 1.63f,  0.9f},    28}, {{0.925f, 1.63f,  0.9f},   -24},
    {{-0.875f, 2.7f,   0.1f},   -17}, {{0.875f, 2.7f,   0.1f},    19},
};
// clang-format on

DensePileRecipe::Pose BasicPose(int id) {
    // Bag 7, for example, stands at (0.925, 1.63, -0.9) with yaw -24; its odd id gives a third
    // angle of -3 and colour 7 % 4 = 3. The id must be below BasicCount.
    const auto [position, yaw] = BasicHeap[id];
    return {position, Euler(90, yaw, id % 2 == 1 ? -3.0f : 3.0f), BagSpawner::BagScale,
            static_cast<BagColorId>(id % 4)};
}

/// With game feel a bag moves as if it were full of clothes.
BodySettings BodyFor(const PlayMode& mode, float mass) {
    // Game feel raises both dampings and lowers the spin cap from 2.4 to 1.6, so bags turn more
    // slowly and lose their motion sooner. Linear speed has no cap when neither game feel nor
    // likeness is on.
    return {.mass = mass,
            .linearDamping = mode.gameFeel ? 1.6f : 0.7f,
            .angularDamping = mode.gameFeel ? 4.2f : 2.6f,
            .maxLinearSpeed = mode.gameFeel   ? AirTraffic::HeapSpeedCap
                              : mode.likeness ? 4
                                              : Infinity,
            .maxAngularSpeed = mode.gameFeel ? 1.6f : 2.4f,
            .maxDepenetrationSpeed = 1.8f,
            .sleepThreshold = 0.015f,
            .solverIterations = 12,
            .solverVelocityIterations = 5,
            .interpolation = BodyInterpolation::Interpolate,
            .collisionDetection = CollisionDetection::ContinuousDynamic};
}

} // namespace

void BagSpawner::SpawnPile() {
    heap.bags.clear();
    if (mode.likeness) return SpawnLikenessPile();
    // The count is also the loop's bound, so it must match the pose source that SpawnPlainBag
    // reads.
    heap.RemainingCount = mode.dense48 ? static_cast<int>(DensePileRecipe::Poses().size()) : BasicCount;
    for (int id = 0; id < heap.RemainingCount; ++id) SpawnPlainBag(id);
}

void BagSpawner::SpawnPlainBag(int id) {
    const DensePileRecipe::Pose pose = mode.dense48 ? DensePileRecipe::Poses()[id] : BasicPose(id);
    // Ids 1, 4, 7 and so on become wide suitcases.
    PilotBag& bag = BuildBag(id, id % 3 == 1 ? WideSuitcase : ClassicSuitcase, pose.Scale, pose.Colour);
    bag.SetFeelPose(stage.PileCenter() + pose.Position, pose.Rotation);
    bag.Object().SetActive(true);
}

void BagSpawner::SpawnLikenessPile() {
    // Plans are stored by bag, and the bags they were made for have just been dropped from the
    // list.
    heap.extractionPlans.clear();
    heap.IsCollectingService = false;
    heap.RemainingCount = LikenessPileRecipe::Count;
    heap.tally.ServiceCollectedCount = 0;
    heap.tally.UnavailableRouteCount = 0;

    const auto authored = LikenessAuthoredStart::Load(mode.gameFeel ? mode.GameFeelLayoutName : "LikenessPile01");
    for (int id = 0; id < LikenessPileRecipe::Count; ++id) {
        PilotBag& bag = BuildLikenessBag(id);
        // Authored positions are relative to the pile's centre, like the recipe's, and replace the
        // pose that BuildLikenessBag has set.
        if (authored) bag.SetFeelPose(stage.PileCenter() + (*authored)[id].position, (*authored)[id].rotation);
        if (mode.DirectTouch()) {
            // The loop goes on without activating the bag or lifting it clear of others.
            bag.Object().Add<FillImpact>(fillSounds, bag);
            continue;
        }
        bag.Object().SetActive(true);
        // Runs before the next bag is built, so a bag is lifted clear only of what is already
        // there. An authored layout is used exactly as loaded.
        if (!authored) PlaceClearOfInitialContacts(bag);
    }
}

PilotBag& BagSpawner::BuildLikenessBag(int id) {
    const LikenessPileRecipe::Pose& pose = LikenessPileRecipe::Poses()[id];
    const bool backpack = mode.DirectTouch() && std::ranges::count(BackpackIds, id) > 0;
    // The order decides when several apply: a backpack replaces whatever the recipe asks for, and
    // a duffel goes before a wide suitcase.
    const LuggageModel& model = backpack ? Backpack : pose.Duffel ? Duffel : pose.Wide ? WideSuitcase : ClassicSuitcase;
    PilotBag& bag = BuildBag(id, model, pose.Scale, pose.Colour);
    bag.IsDuffel = pose.Duffel;
    bag.IsBackpack = backpack;
    // With this set, BoxSweep tests the whole move against a collider the bag merely touches,
    // instead of only the first 0.025 of it.
    bag.ConservativeTouchSweep = mode.gameFeel;
    LuggageContactGeometry::Attach(&bag, model.name);
    bag.SetFeelPose(stage.PileCenter() + pose.Position, pose.Rotation);
    return bag;
}

PilotBag& BagSpawner::BuildBag(int id, const LuggageModel& kind, float scale, BagColorId color) {
    const ModelRef model = Model::Load(std::string("Prototype3D/Models/").append(kind.name));
    // Thrown before the object is created, so a missing model leaves no half-built bag in the
    // scene.
    if (!model)
        throw InvalidOperation(
            std::string(mode.likeness ? "Missing full model " : "Missing complete model ").append(kind.name));

    SceneObject& object = stage.BagRoot().CreateChild(fmt::format("{}{:02}", mode.likeness ? "Likeness-" : "P3D-", id));
    // Stays inactive while its parts are added; the callers set the pose first and activate the
    // bag afterwards, if at all.
    object.SetActive(false);
    object.SetLocalScale(scale);
    auto& bag = object.Add<PilotBag>();
    bag.Id = id;
    bag.Color = color;
    Dress(bag, model->Instantiate(object));
    bag.ContactShape = &object.Add<BoxCollider>(kind.primaryBox, Vec3(), stage.ContactMaterial());
    bag.Body = &object.Add<RigidBody>(BodyFor(mode, kind.mass));
    heap.bags.emplace_back(bag);
    return bag;
}

void BagSpawner::Dress(PilotBag& bag, SceneObject& model) {
    // Either name contains "Shell", so a slot without a material is painted in the bag's colour.
    const std::string unnamedSlot = mode.likeness ? "Shell" : "Luggage3D_Shell";
    for (MeshRenderer* renderer : model.GetAllInTree<MeshRenderer>()) {
        std::vector<MaterialRef> slots = renderer->Materials();
        // This changes a copy of the list; the renderer gets the new materials only through
        // SetMaterials below.
        for (MaterialRef& slot : slots) slot = materials.GetMaterial(slot ? slot->Name() : unnamedSlot, bag.Color);
        renderer->SetMaterials(std::move(slots));
        renderer->SetCastsShadows(true);
        renderer->SetReceivesShadows(true);
        bag.Renderers.push_back(renderer);
    }
}

void BagSpawner::PlaceClearOfInitialContacts(PilotBag& bag) {
    constexpr int Attempts = 180;
    constexpr float Lift = 0.04f;
    Vec3 position = bag.Position();
    // The first try is at no lift, so a bag that is already clear stays where it is. The last is
    // at 179 * 0.04 = 7.16. Only the height changes, never the rotation.
    for (int attempt = 0; attempt < Attempts; ++attempt, position.y += Lift) {
        if (!bag.HybridPoseClear(position, bag.Rotation())) continue;
        // Logged before the move, because the lift is measured from the bag's old position.
        Log::Info("Likeness authored release {}: lift={:.3f}, localY={:.3f}", bag.Id, position.y - bag.Position().y,
                  position.y);
        bag.Object().SetPosition(position);
        return;
    }
    throw InvalidOperation("Authored bag cannot be placed without penetration: " + std::to_string(bag.Id));
}

} // namespace ostravel
