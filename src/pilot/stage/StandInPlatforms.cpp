/*
 * Builds unseen colliders for the heap to rest on and one drawn plane for its shadow. BuildBowl
 * and BuildTray each lay a box floor, ring it with pieces spaced along an ellipse, and finish with
 * the shadow plane. Place puts each piece relative to the pile's centre, so heights count from
 * there, with 0 at the floor's top. A second build call would add a second set of objects.
 */
#include "pilot/stage/StandInPlatforms.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"

namespace ostravel {
namespace {

constexpr auto ShadowCatcher = "Prototype3D/Rendering/PilotShadowCatcher";
constexpr int ShadowQueue = 3000;
constexpr int ShadowOrder = 185;
constexpr float FloorThickness = 0.28f;
constexpr float BowlMiddle = 0.65f; // behind the pile's centre
constexpr int Wedges = 48;
constexpr int RimPieces = 32;

/// The point that share of the way round a level ellipse.
Vec3 Around(float share, Vec2 halfAxes, float middle, float height = 0) {
    // With half axes 3.48 and 3.93 and middle 0.65, share 0 gives x 3.48 and z 0.65, and share
    // 0.25 gives x 0 and z 4.58.
    const float angle = 2 * Pi * share;
    return {halfAxes.x * std::cos(angle), height, middle + halfAxes.y * std::sin(angle)};
}

// One closed slice of the bevel, whose top climbs from height 0 at the inner ellipse to 0.38 at
// the outer, about 38 degrees along x.
MeshRef Wedge(float from, float to) {
    constexpr Vec2 Inner{3.48f, 3.93f};
    constexpr Vec2 Outer{3.97f, 4.48f};
    constexpr float Lip = 0.38f;
    const Vec3 top[] = {Around(from, Inner, BowlMiddle), Around(to, Inner, BowlMiddle),
                        Around(to, Outer, BowlMiddle, Lip), Around(from, Outer, BowlMiddle, Lip)};
    std::vector<Vertex> vertices;
    for (const Vec3& corner : top) vertices.push_back({corner});
    // The underside lies inside the floor slab, which reaches down to -0.28, so no gap opens under
    // the bevel.
    for (const Vec3& corner : top) vertices.push_back({{corner.x, -0.2f, corner.z}});
    MeshRef mesh = Mesh::Create(
        "Visible-edge support wedge", std::move(vertices),
        {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5});
    mesh->RecalculateNormals();
    return mesh;
}

} // namespace

void StandInPlatforms::BuildBowl() {
    BuildFloor("Supported bowl floor", BowlMiddle, {8, 9.05f});
    // The wedge's corners already include BowlMiddle, so the pieces take no offset; adding it here
    // would shift the ring twice.
    for (int i = 0; i < Wedges; ++i)
        Place("Low inner bevel " + std::to_string(i), {})
            .Add<MeshCollider>(Wedge(static_cast<float>(i) / Wedges, (i + 1.0f) / Wedges),
                               MeshCollider::Form::ConvexHull, material);

    const MaterialRef catcher = Material::Create(Shader::Load(ShadowCatcher));
    catcher->Set("_Strength", 0.3f);
    BuildShadowPlane("Likeness contact shadows", BowlMiddle, {0.795f, 0.896f}, catcher);
}

void StandInPlatforms::BuildTray(bool dense) {
    const float middle = dense ? 0.7f : 0;
    const Vec2 halfAxes(3.83f, dense ? 3.75f : 3.03f);
    BuildFloor("Invisible supported platform floor", middle, {8.15f, dense ? 7.8f : 6.4f});
    for (int i = 0; i < RimPieces; ++i) {
        const Vec3 from = Around(static_cast<float>(i) / RimPieces, halfAxes, middle);
        const Vec3 to = Around((i + 1.0f) / RimPieces, halfAxes, middle);
        SceneObject& piece =
            Place("Physical rim " + std::to_string(i), (from + to) / 2.0f + Up * (dense ? 0.5f : 0.13f));
        // A positive yaw turns x towards -z, while atan2 measures from x towards z, hence the
        // minus.
        piece.SetRotation(Euler(0, -Degrees(std::atan2(to.z - from.z, to.x - from.x)), 0));
        // The extra 0.06 makes neighbouring boxes overlap where the chords meet. The dense rim
        // spans heights -0.075 to 1.075 and the other -0.095 to 0.355, so both start below the
        // floor's top.
        piece.Add<BoxCollider>(Vec3(Distance(from, to) + 0.06f, dense ? 1.15f : 0.45f, 0.16f), Vec3(), material);
    }

    ShaderRef shader = Shader::Load(ShadowCatcher);
    if (!shader) shader = Shader::Find("Velloran/Prototype3D/ShadowCatcher");
    BuildShadowPlane("Physical contact shadow on preserved platform", middle, {0.77f, dense ? 0.75f : 0.61f},
                     Material::Create(shader));
}

SceneObject& StandInPlatforms::Place(std::string name, Vec3 offset) {
    SceneObject& object = parent.CreateChild(std::move(name));
    object.SetPosition(pileCenter + offset);
    return object;
}

void StandInPlatforms::BuildFloor(std::string name, float middle, Vec2 size) {
    // Lowering the centre by half the thickness puts the top face level with the pile's centre.
    Place(std::move(name), {0, -FloorThickness / 2, middle})
        .Add<BoxCollider>(Vec3(size.x, FloorThickness, size.y), Vec3(), material);
}

void StandInPlatforms::BuildShadowPlane(std::string name, float middle, Vec2 scale, const MaterialRef& catcher) {
    // This changes the material passed in, so each caller creates its own.
    catcher->SetRenderQueue(ShadowQueue);
    SceneObject& plane = Place(std::move(name), {0, 0.003f, middle});
    plane.SetLocalScale({scale.x, 1, scale.y});
    auto& renderer = plane.Add<MeshRenderer>(Mesh::Plane(), catcher);
    renderer.SetSortingOrder(ShadowOrder);
    renderer.SetReceivesShadows(true);
}

} // namespace ostravel
