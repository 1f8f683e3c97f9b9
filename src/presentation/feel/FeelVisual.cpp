/*
 * Squashes a bag's model across the direction of the pull and lets it swing back after release.
 * Pull() sets an axis and a target amount, Tick() moves the amount toward it, and Release() queues
 * a rebound that Tick() starts once the surroundings leave room. Each pose is worked out afresh
 * from the resting scale and position noted at construction, with the gripped point held still.
 * The resting pose must therefore be the model's true one when the object is made.
 */
#include "presentation/feel/FeelVisual.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/AdGamePause.h"

namespace ostravel {
namespace {

/// How far a bag gives, as shares of its size.
struct Give {
    // The squash thins the two axes across the pull; the rebound stretches the axis along it and
    // is also the margin for the room check.
    float squash, rebound;
};

constexpr Give SoftGive{0.1f, 0.13f}, HardGive{0.055f, 0.075f};
constexpr float SquashRate = 10;    // of the full amount, a second
constexpr float ReboundWait = 0.2f; // seconds for which it waits for room
constexpr float ReboundSeconds = 0.36f;
constexpr float ReboundThinning = 0.45f;      // across the pull, for each share gained along it
constexpr float LeastFaceSpan = 80.0f / 1080; // of the screen's width
constexpr float LeastAlignment = 0.70710677f; // 45 degrees

Give GiveOf(const PilotBag& bag) {
    return bag.IsSoftBag() ? SoftGive : HardGive;
}

/// Starts at 0, peaks near 1 and dies away.
float ReboundSwing(float age) {
    // Peaks about 0.064 s after the start, crosses 0 at 0.157 s and dips to about -0.39 near 0.22
    // s, so the bag stretches first and then shortens. The divisor is the height of the raw peak.
    return std::sin(20 * age) * std::exp(-6 * age) / 0.6522f;
}

int LongestAxis(Vec3 direction) {
    const Vec3 size = glm::abs(direction);
    // On a tie y wins over x, and z has to be strictly longest to be chosen.
    const int flat = size.x > size.y ? 0 : 1;
    return size.z > size[flat] ? 2 : flat;
}

/// In pixels; zero when either end is behind the camera.
Vec2 ScreenSpan(const Camera& camera, Vec3 from, Vec3 to) {
    const Vec3 start = camera.WorldToScreen(from), end = camera.WorldToScreen(to);
    return start.z > 0 && end.z > 0 ? Vec2(end - start) : Vec2();
}

Bounds TransformFeelBounds(const Renderer& renderer, const SceneObject& model) {
    return renderer.LocalBounds().Transformed(model.WorldToLocal() * renderer.Object().LocalToWorld());
}

std::optional<Vec3> EntryPoint(const Ray& ray, const Bounds& box) {
    // Each axis bounds the stretch of ray between two faces; the ray is inside the box from the
    // latest entry to the earliest exit. With offset 5, direction 1 and extent 1 that is 4 to 6.
    // Since enter begins at 0, a ray from inside yields its own origin.
    float enter = 0, leave = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = box.center[axis] - ray.origin[axis];
        // A ray parallel to these faces cannot be divided by its direction: it either misses
        // altogether or is not limited by this axis.
        if (ray.direction[axis] == 0) {
            if (std::abs(offset) > box.extents[axis]) return std::nullopt;
            continue;
        }
        const float middle = offset / ray.direction[axis], half = box.extents[axis] / std::abs(ray.direction[axis]);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
    }
    if (enter > leave) return std::nullopt;
    // The clamp removes rounding errors that would put the point slightly outside.
    return glm::clamp(ray.At(enter), box.Min(), box.Max());
}

} // namespace

std::optional<FeelVisual> FeelVisual::Of(PilotBag& bag) {
    if (bag.Renderers.empty()) return std::nullopt;
    // Climbs from the first renderer to the direct child of the bag. If the renderer sits on the
    // bag's own object, the climb runs out at null and there is no visual.
    SceneObject* model = &bag.Renderers.front()->Object();
    while (model && model->Parent() != &bag.Object()) model = model->Parent();
    if (!model) return std::nullopt;
    return FeelVisual(bag, *model);
}

FeelVisual::FeelVisual(PilotBag& bag, SceneObject& model)
    : bag(bag), Model(model), Scale(model.LocalScale()), Position(model.LocalPosition()),
      RestBounds(TransformFeelBounds(*bag.Renderers.front(), model)) {
    for (const Renderer* renderer : bag.Renderers) RestBounds.Enclose(TransformFeelBounds(*renderer, model));
    Anchor = RestBounds.center;
}

void FeelVisual::Grab(const Ray& finger) {
    Released = false;
    // Must come before the new grip: the position depends on the anchor, so moving the anchor of a
    // squashed model would make it jump, and the ray should meet the model in its resting pose.
    Restore();
    SetFeelVisualGrip(finger);
}

void FeelVisual::SetFeelVisualGrip(const Ray& finger) {
    const Mat4 toModel = Model->WorldToLocal();
    const Ray local{TransformPoint(toModel, finger.origin), Normalized(TransformVector(toModel, finger.direction))};
    // A finger that misses the box grips the centre.
    Anchor = EntryPoint(local, RestBounds).value_or(RestBounds.center);
}

void FeelVisual::Pull(Vec3 direction, float amount01, const Camera& camera) {
    Axis = FeelVisibleHardFaceAxis(*bag, camera, direction, LongestAxis(bag->Object().DirectionToLocal(direction)));
    Target = Clamp01(amount01);
}

int FeelVisual::FeelVisibleHardFaceAxis(const PilotBag& bag, const Camera& camera, Vec3 direction, int selectedAxis) {
    if (selectedAxis != 2 || bag.IsSoftBag() || !bag.ContactShape) return selectedAxis;
    const OrientedBox box = bag.ContactShape->WorldBox();
    const Vec2 pull = ScreenSpan(camera, box.center, box.center + direction);
    // Under a tenth of a pixel on screen, the pull has no usable direction.
    if (SquaredLength(pull) < 0.01f) return selectedAxis;

    const auto spanOf = [&](int axis) {
        Vec3 half;
        half[axis] = box.halfExtents[axis];
        return ScreenSpan(camera, box.center - box.rotation * half, box.center + box.rotation * half);
    };
    const float ownLength = Length(spanOf(selectedAxis));
    float bestAlignment = LeastAlignment;
    for (const int axis : {0, 1}) {
        const Vec2 span = spanOf(axis);
        // On a screen 1080 pixels wide a face axis must span at least 80 pixels, and more than the
        // z axis does.
        if (Length(span) < LeastFaceSpan * camera.PixelSize().x || Length(span) <= ownLength) continue;
        // The sign is dropped, as a pull either way along the axis counts. The best value starts
        // at 45 degrees, so a face has to lie closer to the pull than that, and y must beat x if
        // both do.
        const float alignment = std::abs(Dot(Normalized(span), Normalized(pull)));
        if (alignment <= bestAlignment) continue;
        bestAlignment = alignment;
        selectedAxis = axis;
    }
    return selectedAxis;
}

void FeelVisual::Release() {
    Released = true;
    // Only queued here. The squash eases out in the meantime, and the rebound begins in a later
    // Tick().
    ReboundPendingAt = AdGamePause::UnscaledTime();
    Target = 0;
    ReleasedAt.reset();
}

void FeelVisual::Restore() {
    Amount = Target = 0;
    ReleasedAt.reset();
    ReboundPendingAt.reset();
    // Released, Axis and Anchor stay as they are; with all factors at 1 they do not affect the
    // pose.
    if (Model) ApplyFeelVisualScale(Vec3(1));
}

void FeelVisual::Tick(float dt) {
    if (!bag || !Model) return;
    Amount = MoveTowards(Amount, Target, SquashRate * dt);
    const float margin = GiveOf(*bag).rebound;
    // Before the factors are chosen, so that a rebound which finds room shows in this same tick.
    if (ReboundPendingAt) AwaitRoom(margin);
    ApplyFeelVisualScale(ReleasedAt ? ReboundFactors(margin) : SquashFactors());
}

void FeelVisual::AwaitRoom(float margin) {
    const float now = AdGamePause::UnscaledTime();
    // With no room for 0.2 s the rebound is given up, and the bag merely eases back to its size.
    if (now - *ReboundPendingAt > ReboundWait) return ReboundPendingAt.reset();
    if (!CanExpandFeelVisual(margin)) return;
    ReleasedAt = now;
    ReboundPendingAt.reset();
}

Vec3 FeelVisual::SquashFactors() const {
    // A soft bag at amount 0.5 becomes 0.95 wide across the pull and keeps its length along it.
    Vec3 factors(1 - GiveOf(*bag).squash * Amount);
    factors[Axis] = 1;
    return factors;
}

Vec3 FeelVisual::ReboundFactors(float margin) const {
    const float age = AdGamePause::UnscaledTime() - *ReleasedAt;
    if (age >= ReboundSeconds) return Vec3(1);
    const float stretch = margin * ReboundSwing(age);
    // At the peak a soft bag is 1.13 long and 1 - 0.45 * 0.13 = 0.94 wide.
    Vec3 factors(1 - ReboundThinning * stretch);
    factors[Axis] = 1 + stretch;
    // Room is checked again on each tick, because neighbours may close in during the swing.
    // Without it the bag may still shrink but not exceed its resting size.
    return CanExpandFeelVisual(margin) ? factors : glm::min(factors, Vec3(1));
}

bool FeelVisual::CanExpandFeelVisual(float margin) const {
    const Vec3 factors(1 + margin);
    const Mat4 swollen = Compose(FeelVisualPosition(factors), Model->LocalRotation(), Scale * factors);
    const Bounds room = RestBounds.Transformed(bag->Object().LocalToWorld() * swollen);
    // The box is grown on all three axes, whichever one will stretch. Colliders of the bag itself
    // do not count, and finding none at all means there is room.
    return std::ranges::all_of(Physics::OverlapBox({room.center, room.extents, {}}, bag->Body),
                               [this](const Collider* found) { return PilotBag::OwnerOf(*found) == bag.Get(); });
}

Vec3 FeelVisual::FeelVisualPosition(Vec3 factors) const {
    // Scaling alone would move the anchor, so the position makes up for it. With scale 1, anchor y
    // = 0.5 and factor 0.9, the model moves up 0.05, and 0.05 + 0.45 is 0.5 again.
    return Position + Model->LocalRotation() * (Scale * Anchor * (1.0f - factors));
}

void FeelVisual::ApplyFeelVisualScale(Vec3 factors) {
    Model->SetLocalPosition(FeelVisualPosition(factors));
    Model->SetLocalScale(Scale * factors);
}

} // namespace ostravel
