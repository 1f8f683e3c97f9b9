/*
 * Swaps a belt's sprite for a deformable grid with the same picture while the belt is pulled.
 * PullAt hides the sprite and shows the grid, and Release only notes the time. Each Tick turns the
 * two times into one amplitude, bends the grid from its rest shape and copies the sprite's current
 * look. Once there is no amplitude left, Reset swaps the two back.
 */
#include "hall/ElasticBeltPatch.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace ostravel {
namespace {

constexpr std::uint32_t Columns = 5;
constexpr std::uint32_t Rows = 41;

constexpr float PullSeconds = 0.22f;
constexpr float LongestPullSeconds = 1;
constexpr float SpringSeconds = 0.52f;

// Fractions of the belt's width or height.
constexpr float Pinch = 0.13f;
constexpr float Sink = 0.028f;
constexpr float DentRadius = 0.105f;
constexpr float HeldEnds = 0.025f;

Mesh::Indices GridTriangles() {
    Mesh::Indices triangles;
    for (std::uint32_t row = 0; row + 1 < Rows; ++row) {
        for (std::uint32_t column = 0; column + 1 < Columns; ++column) {
            // Vertices run row by row from the bottom, so the one above lies Columns further on.
            // The 4 by 40 cells give two triangles each, 960 indices in all.
            const std::uint32_t corner = row * Columns + column;
            const std::uint32_t above = corner + Columns;
            triangles.insert(triangles.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
        }
    }
    return triangles;
}

} // namespace

ElasticBeltPatch::ElasticBeltPatch(SpriteRenderer& original) : source(original) {
    const Bounds area = original.GetSprite()->LocalBounds();
    bottom = area.Min().y;
    height = area.Size().y;
    for (std::uint32_t i = 0; i < Rows * Columns; ++i) {
        // The divisions on i are whole-number ones: i = 7 is column 2 of row 1, so uv is (0.5,
        // 0.025).
        const Vec2 uv = Vec2(i % Columns, i / Columns) / Vec2(Columns - 1, Rows - 1);
        rest.emplace_back(Vec2(area.Min()) + Vec2(area.Size()) * uv, 0);
        vertices.push_back({.position = rest.back(), .uv = uv, .color = Color32::From(original.GetColor())});
    }
    mesh = Mesh::Create("Local elastic belt patch", vertices, GridTriangles());

    root = original.Object().CreateChild("Local belt tension " + original.Object().Name());
    root->SetActive(false);
    renderer = root->Add<MeshRenderer>(mesh, original.GetMaterial());
    renderer->SetSortingOrder(original.SortingOrder());
}

void ElasticBeltPatch::PullAt(Vec3 worldPoint) {
    center = Clamp01((source->Object().PointToLocal(worldPoint).y - bottom) / height);
    started = Time::Now();
    // Never lies before any start, so Amplitude takes the belt as held until Release is called.
    released = Never;
    active = true;
    source->SetEnabled(false);
    root->SetActive(true);
    Tick(); // this frame's may be over, and the patch must not be drawn blank or with its last dent
}

void ElasticBeltPatch::Release() {
    released = Time::Now();
}

void ElasticBeltPatch::Tick() {
    if (!active) return;
    const std::optional<float> amplitude = Amplitude();
    if (!amplitude) return Reset();
    Deform(*amplitude);
    CopyLookOfSource();
}

std::optional<float> ElasticBeltPatch::Amplitude() const {
    if (released > started) {
        const float loose = Time::Now() - released;
        if (loose > SpringSeconds) return std::nullopt;
        // A damped swing that starts at 1, passes zero after about 0.07 s and bulges the other way
        // to about -0.28 at 0.14 s. At SpringSeconds less than 1% is left, so the return to the
        // sprite does not show.
        return std::cos(22 * loose) * std::exp(-9 * loose);
    }
    const float pulled = Time::Now() - started;
    if (pulled > LongestPullSeconds) return std::nullopt;
    return SmoothStep(pulled / PullSeconds);
}

void ElasticBeltPatch::Deform(float amplitude) {
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const float along = (rest[i].y - bottom) / height;
        // A bell curve around the pull: 1 at the centre and about 0.37 at DentRadius from it.
        const float dent = amplitude * std::exp(-Square((along - center) / DentRadius));
        // Keeps the belt's ends from sinking. Only the first and last rows are held, as the next
        // ones lie 1/40 = 0.025 in, where freedom is already full.
        const float freedom = Clamp01(along / HeldEnds) * Clamp01((1 - along) / HeldEnds);
        vertices[i].position = {rest[i].x * (1 - Pinch * dent), rest[i].y - Sink * height * dent * freedom, rest[i].z};
    }
    mesh->SetVertices(vertices);
}

void ElasticBeltPatch::CopyLookOfSource() {
    static const PropertyId MainTexture("_MainTex");
    static const PropertyId Tint("_Color");
    ShaderValues& properties = renderer->Overrides();
    // The whole set is replaced first, so the texture and tint must be written after it. A mesh
    // has no sprite to take them from.
    properties = source->Overrides();
    properties.Set(MainTexture, source->GetSprite()->GetTexture());
    properties.Set(Tint, source->GetColor());
}

void ElasticBeltPatch::Reset() {
    active = false;
    // Both handles are tested because Dispose may come here after the belt has gone.
    if (source) source->SetEnabled(true);
    if (root) root->SetActive(false);
}

void ElasticBeltPatch::Dispose() {
    Reset();
    if (root) root->Destroy();
    mesh = nullptr;
}

} // namespace ostravel
