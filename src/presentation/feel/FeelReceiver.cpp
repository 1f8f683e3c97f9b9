/*
 * Replaces a sprite by a grid mesh with the same texture and deforms its middle band. Open() and
 * Reject() only note a wish and its time; Tick() turns these into an openness, by a spring or by
 * plain smoothing, and Apply() writes the vertices from their resting places. The constructor must
 * build the grid before the renderer that shows it, and Dispose() has to run for the sprite to
 * return to its former state.
 */
#include "presentation/feel/FeelReceiver.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/AdGamePause.h"

namespace ostravel {
namespace {

constexpr float Depth = 4.8f; // in front of the camera, and so of every bag
constexpr int RenderQueue = 3103, SortingOrder = 6003;
constexpr float TargetLapse = 0.08f; // seconds
constexpr float RejectSeconds = 0.38f, RejectDip = 0.32f;
// Critical damping would be 2 * sqrt(150), about 24.5. At 17 the spring overshoots a full opening
// by roughly 5 %, which MostOpen just allows.
constexpr float Stiffness = 150, Damping = 17;
constexpr float MostPinched = -0.16f, MostOpen = 1.05f;
constexpr float SmoothingSeconds = 0.045f, SpeedLimit = 30;               // without the spring
constexpr float BandReach = 0.29f;                                        // of the height, above and below the middle
constexpr Vec2 PolishedBulge{0.052f, 0.029f}, PlainBulge{0.038f, 0.018f}; // of the width and the height
constexpr float Imperceptible = 1e-4f;

Mesh::Indices GridTriangles() {
    constexpr std::uint32_t Above = FeelReceiver::Columns;
    Mesh::Indices triangles;
    for (int row = 0; row + 1 < FeelReceiver::Rows; ++row) {
        for (int column = 0; column + 1 < FeelReceiver::Columns; ++column) {
            // Vertices are numbered row by row, so the one above is 13 further on. The first cell
            // gives the triangles 0, 13, 1 and 1, 13, 14.
            const std::uint32_t at = row * Above + column;
            triangles.insert(triangles.end(), {at, at + Above, at + 1, at + 1, at + Above, at + Above + 1});
        }
    }
    return triangles;
}

} // namespace

FeelReceiver::FeelReceiver(SpriteRenderer& source, const Camera& camera, SceneObject& parent, bool polish)
    : source(source), sourceEnabled(source.IsEnabled()), polished(polish) {
    BuildGrid();
    BuildRenderer(camera, parent);
    source.SetEnabled(false);
}

void FeelReceiver::BuildGrid() {
    // The source must have a sprite by now, as its bounds, UVs and texture are all read during
    // construction.
    const Sprite& sprite = *source->GetSprite();
    const Bounds bounds = sprite.LocalBounds();
    const Rect area = Rect::FromCorners(bounds.Min(), bounds.Max());
    width = area.width;
    height = area.height;
    bottom = area.y;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // Runs from 0 to 1 in both directions: column 6 of 0..12 is at 0.5, and so is row 10
            // of 0..20.
            const Vec2 fraction = Vec2(column, row) / Vec2(Columns - 1, Rows - 1);
            resting.emplace_back(area.At(fraction), 0);
            vertices.push_back({resting.back(), Back, sprite.UvRect().At(fraction), {}});
        }
    }
    mesh = Mesh::Create("P9 receiver continuous arch v1", vertices, GridTriangles());
}

void FeelReceiver::BuildRenderer(const Camera& camera, SceneObject& parent) {
    const SceneObject& original = source->Object();
    const Vec3 forward = camera.Object().ForwardAxis();
    const float depth = Dot(original.Position() - camera.Object().Position(), forward);
    root = parent.CreateChild("P9 local elastic receiver " + original.Name());
    // Slides the copy along the view axis only: an original at depth 10 moves by 4.8 - 10 = -5.2,
    // toward the camera.
    root->SetPose(original.Position() + forward * (Depth - depth), original.Rotation());
    root->SetLocalScale(original.WorldScale());

    // A copy, so that the new texture and render queue do not reach others that use the sprite's
    // material.
    const MaterialRef material = source->GetMaterial()->Copy();
    material->SetName("P9 preserved receiver texture");
    material->Set("_MainTex", source->GetSprite()->GetTexture());
    material->SetRenderQueue(RenderQueue);
    root->Add<MeshRenderer>(mesh, material).SetSortingOrder(SortingOrder);
}

void FeelReceiver::Open(float opening) {
    Target = opening;
    UpdatedAt = AdGamePause::UnscaledTime();
}

void FeelReceiver::Reject() {
    rejectAt = AdGamePause::UnscaledTime();
}

void FeelReceiver::Tick(float dt) {
    // A swallow that ends or breaks off needs no closing call: without a fresh Open() the target
    // falls to 0.
    if (AdGamePause::UnscaledTime() - UpdatedAt > TargetLapse) Target = 0;
    if (polished) {
        StepSpring(dt);
    } else {
        // The smoothing sees a gap of at most 30 * 0.045 = 1.35, which limits its speed.
        const float reachable = MoveTowards(openness, Target, SpeedLimit * SmoothingSeconds);
        openness = SmoothDamp(openness, reachable, velocity, SmoothingSeconds, dt);
    }
    // Neither motion ever quite ends, and only a grid at rest is spared its rewriting.
    if (Target == 0 && std::abs(openness) + std::abs(velocity) < Imperceptible) openness = velocity = 0;
    Apply(openness);
}

void FeelReceiver::StepSpring(float dt) {
    const float age = AdGamePause::UnscaledTime() - rejectAt;
    // A rejection lowers the wanted opening by half a sine wave, deepest at 0.19 s with 0.32. From
    // shut that asks for -0.32, but the clamp stops the pinch at -0.16. A plain receiver never
    // gets here, so Reject() does not move it.
    const float wanted = Target - (age < RejectSeconds ? RejectDip * std::sin(Pi * age / RejectSeconds) : 0);
    // Velocity first, then position with the new velocity: this order keeps the spring steadier at
    // long steps than the reverse.
    velocity += ((wanted - openness) * Stiffness - Damping * velocity) * dt;
    openness = std::clamp(openness + velocity * dt, MostPinched, MostOpen);
}

void FeelReceiver::Apply(float open) {
    const Color32 color = Color32::From(source ? source->GetColor() : Color::White);
    // All vertices share one colour, so the first can speak for the rest.
    if (open == shownOpenness && color == vertices.front().color) return;
    shownOpenness = open;
    const Vec2 bulge = (polished ? PolishedBulge : PlainBulge) * Vec2(width, height) * open;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 rest = resting[i];
        // The argument is 1 at mid-height and 0 at 0.29 of the height from there. A quarter of the
        // height away it is 1 - 0.25 / 0.29, about 0.14.
        const float weight = SmoothStep(1 - std::abs((rest.y - bottom) / height - 0.5f) / BandReach);
        // Starting from the resting place each time prevents drift. Sideways the shift grows with
        // the distance from x = 0, while the lift is the same across a row. A negative opening
        // turns both round.
        vertices[i].position = rest + Vec3(bulge.x * rest.x / (width / 2), bulge.y, 0) * weight;
        vertices[i].color = color;
    }
    mesh->SetVertices(vertices);
}

void FeelReceiver::Reset() {
    openness = velocity = Target = 0;
    // Ends a rejection in progress, which would otherwise pinch the receiver again on the next
    // tick.
    rejectAt = LongAgo;
    Apply(0);
}

void FeelReceiver::Dispose() {
    if (source) source->SetEnabled(sourceEnabled);
    if (root) root->Destroy();
}

} // namespace ostravel
