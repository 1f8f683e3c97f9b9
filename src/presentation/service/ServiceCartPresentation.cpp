/*
 * Builds the cart from a sprite, a mesh cut from the same texture, wheel hubs and a shadow, then
 * animates it from the movement of the cart's own object. Picture, front wall, wheels and cargo
 * slots hang from the body, a child that bobs and tilts, while the shadow hangs from the object
 * itself and so stays on the ground. Initialize has to come before CargoSlot, which reads through
 * the body. Brake and Land change just the velocity; OnLateFrame turns it into movement on the
 * frames that follow.
 */
#include "presentation/service/ServiceCartPresentation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/AdGamePause.h"
#include "foundation/art/ProductionArtSpriteLibrary.h"
#include "foundation/art/RuntimeShapeFactory.h"

namespace ostravel {
namespace {

constexpr Vec2 ArtGrid{1536, 1024};
constexpr Vec2 ArtSize{3.9f, 2.6f}; // world units
constexpr Vec2 ShadowSize{3.3f, 0.31f};
// CargoSortingOrder, 2620, has to stay between CartOrder and FrontWallOrder, or the bags would
// fall behind the cart or cover its front wall.
constexpr int ShadowOrder = 2600, CartOrder = 2601, FrontWallOrder = 2690, SpokeOrder = 2700;
constexpr int FrontWallQueue = 3150;

// Critical damping for this stiffness would be about 21, so at 15 the body overshoots a little
// before it rests.
constexpr float Stiffness = 110;
constexpr float Damping = 15;
constexpr float LongestStep = 0.04f; // any longer and the spring would not settle
constexpr float TiltPerUnit = 8;
constexpr float WheelTurnPerUnit = 280;

using Polygon = std::initializer_list<Vec2>;

/// All of the art that stands in front of the cargo, on its grid with y downward.
constexpr std::initializer_list<Polygon> FrontWallCut{
    {{68, 245}, {840, 600}, {840, 1024}, {0, 1024}, {0, 280}},
    {{840, 600}, {1279, 442}, {1330, 460}, {1536, 1024}, {840, 1024}},
    {{82, 176}, {812, 489}, {808, 515}, {82, 205}},
    {{64, 179}, {94, 179}, {89, 248}, {63, 241}},
    {{800, 489}, {845, 514}, {865, 579}, {840, 595}, {824, 543}, {800, 515}},
    {{250, 272}, {280, 285}, {280, 344}, {250, 331}},
    {{530, 390}, {558, 403}, {558, 475}, {530, 462}},
    {{865, 573}, {895, 473}, {943, 448}, {957, 477}, {925, 507}, {914, 570}},
    {{937, 449}, {1253, 307}, {1287, 314}, {1283, 340}, {953, 481}},
    {{1190, 350}, {1265, 317}, {1295, 338}, {1293, 455}, {1190, 493}},
};

/// Adds the polygon as a fan, a little nearer the camera than the cart.
void Strip(Polygon polygon, std::vector<Vertex>& vertices, Mesh::Indices& triangles) {
    // Indices count from the vertices already there, so that several polygons can share one mesh.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec2& pixel : polygon) {
        Vertex& vertex = vertices.emplace_back();
        // The grid runs downward and the texture upward, hence the flip. Pixel (768, 256) gets uv
        // (0.5, 0.75) and lands at (0, 0.65) on the body.
        vertex.uv = {pixel.x / ArtGrid.x, 1 - pixel.y / ArtGrid.y};
        vertex.position = Vec3((vertex.uv - 0.5f) * ArtSize, -0.055f);
    }
    // A polygon of n corners gives n - 2 triangles, all from its first corner, so the whole
    // outline must be visible from that corner.
    for (std::uint32_t last = first + 2; last < vertices.size(); ++last)
        triangles.insert(triangles.end(), {first, last - 1, last});
}

} // namespace

void ServiceCartPresentation::Initialize(const SpriteRef& art) {
    body = Object().CreateChild("Cart suspension and cargo");
    lastX = Object().LocalPosition().x;
    // The body already exists here, so cargo can still be placed; the empty shadow and wheel list
    // are allowed for in OnLateFrame.
    if (!art) return Log::Warning("The service cart's picture is missing; the bags are collected without it.");

    shadow =
        RuntimeShapeFactory::AddSprite(Object(), "Ground contact shadow", RuntimeShapeFactory::Circle(),
                                       {0.005f, 0.01f, 0.025f, 0.4f}, {-0.25f, -0.98f, 0.01f}, ShadowSize, ShadowOrder)
            .Object();
    ProductionArtSpriteLibrary::AddScaledSprite(body.Get(), "Approved service cart", art, {}, ArtSize, CartOrder);
    BuildFrontWall(art->GetTexture());
    Wheel({-1.56f, 0.045f}, 0.074f);
    Wheel({-0.234f, -0.647f}, 0.082f);
}

void ServiceCartPresentation::BuildFrontWall(const TextureRef& art) {
    std::vector<Vertex> vertices;
    Mesh::Indices triangles;
    for (const Polygon polygon : FrontWallCut) Strip(polygon, vertices, triangles);
    const MeshRef lipMesh = Mesh::Create("Approved cart front-wall cut", std::move(vertices), std::move(triangles));

    const MaterialRef lipMaterial = Material::Create(Shader::Load("Presentation01/CartFront"));
    lipMaterial->Set("_MainTex", art);
    lipMaterial->SetRenderQueue(FrontWallQueue);
    body->CreateChild("Front wall over cargo").Add<MeshRenderer>(lipMesh, lipMaterial).SetSortingOrder(FrontWallOrder);
}

void ServiceCartPresentation::Wheel(Vec2 position, float radius) {
    SceneObject& hub = body->CreateChild("Rotating wheel hub");
    // Nearer the camera than the front wall, which lies at -0.055.
    hub.SetLocalPosition(Vec3(position, -0.07f));
    wheels.emplace_back(hub);
    // Each stretched circle crosses the hub's centre, so three of them look like six spokes.
    for (const float angle : {0.0f, 60.0f, 120.0f}) {
        const SpriteRenderer& spoke =
            RuntimeShapeFactory::AddSprite(hub, "Hub spoke", RuntimeShapeFactory::Circle(), {0.32f, 0.46f, 0.57f, 0.8f},
                                           {}, {1.5f * radius, 0.018f}, SpokeOrder);
        spoke.Object().SetLocalRotation(Euler(0, 0, angle));
    }
}

Vec3 ServiceCartPresentation::CargoSlot(int slot) const {
    constexpr Vec3 First{-0.96f, 0.14f, -0.025f};
    constexpr Vec3 NextColumn{0.48f, -0.09f, 0};
    constexpr Vec3 NextRow{0.11f, 0.24f, -0.012f};
    // Slot 6 is column 2 of row 1, which gives (0.11, 0.2, -0.037) on the body. The world point
    // moves with the spring, so an earlier answer goes stale.
    const Vec2 place(slot % SlotsInRow, slot / SlotsInRow);
    return body->PointToWorld(First + NextColumn * place.x + NextRow * place.y);
}

void ServiceCartPresentation::OnLateFrame() {
    if (AdGamePause::Active() || !body) return;
    const float step = std::min(Time::Delta(), LongestStep);
    // Velocity is updated first and the new value moves the spring, which keeps the oscillation
    // from gaining energy. After Brake(0.22) at rest, a step of 0.02 gives velocity 0.154 and
    // spring 0.0031.
    velocity += step * (-Stiffness * spring - Damping * velocity);
    spring += step * velocity;
    body->SetLocalPosition({0, spring, 0});
    body->SetLocalRotation(Euler(0, 0, spring * TiltPerUnit));

    const float x = Object().LocalPosition().x;
    // Moving right by 0.1 turns the wheels by -28 degrees. The exchange stores the new x while
    // handing back the old one.
    const Quat turn = Euler(0, 0, -WheelTurnPerUnit * (x - std::exchange(lastX, x)));
    for (const auto& hub : wheels) hub->SetLocalRotation(hub->LocalRotation() * turn);
    // Computed from ShadowSize each time, so the widening does not add up over the frames.
    if (shadow) shadow->SetLocalScale({ShadowSize.x + std::abs(spring), ShadowSize.y, 1});
}

} // namespace ostravel
