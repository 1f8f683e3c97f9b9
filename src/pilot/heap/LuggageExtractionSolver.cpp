#include "pilot/heap/LuggageExtractionSolver.h"

#include "engine/core/Rect.h"
#include "engine/render/Camera.h"
#include "pilot/heap/BoxSweep.h"
#include "pilot/heap/Compass.h"

#include <fmt/format.h>

#include <span>

namespace ostravel {
namespace {

using Solver = LuggageExtractionSolver;

constexpr std::array ExitRises{0.0f, 0.22f, 0.5f, 0.85f};
constexpr std::array ExitDistances{0.35f, 0.6f, 0.9f, 1.25f, 1.65f, 2.1f, 2.65f};
constexpr float LeastLift = 0.65f;
constexpr float PickReach = 100;
constexpr int GripGrid = 8;           // a bag's screen rectangle is cut into eighths
constexpr int RingMisses = 2;         // of the eight points around a fingertip, this many may lie off the bag
constexpr float CaughtCosine = -0.5f; // two ways out of one neighbour that part by more than 120 degrees

/// Level, fanning out from straight toward the camera to straight left and right.
std::vector<Vec3> BuildExitDirections() {
    std::vector<Vec3> directions{Back};
    for (int degrees = 10; degrees <= 90; degrees += 10) {
        const float angle = Radians(static_cast<float>(degrees));
        for (const float side : {-1.0f, 1.0f}) directions.emplace_back(side * std::sin(angle), 0, -std::cos(angle));
    }
    return directions;
}

std::vector<Vec3> ExitCandidates(const Camera& camera, Vec3 start, std::optional<Vec2> preferred) {
    static const std::vector<Vec3> ExitDirections = BuildExitDirections();
    std::vector<Vec3> candidates;
    for (const float rise : ExitRises)
        for (const Vec3& direction : ExitDirections) candidates.push_back(Normalized(direction + Up * rise));
    if (!preferred || SquaredLength(*preferred) <= 1) return candidates;

    const Vec2 intent = Normalized(*preferred);
    const Vec2 screenStart = camera.WorldToScreen(start);
    std::ranges::stable_sort(candidates, std::greater(), [&](Vec3 candidate) {
        return Dot(intent, Normalized(Vec2(camera.WorldToScreen(start + candidate)) - screenStart));
    });
    return candidates;
}

/// The top of the view belongs to the header.
bool AnchorInView(const Camera& camera, Vec3 position) {
    const Vec3 seen = camera.WorldToViewport(position);
    return seen.z > 0 && seen.x >= 0.025f && seen.x <= 0.975f && seen.y >= 0.025f && seen.y <= 0.94f;
}

/// The start, the end of the shortest slide that frees the bag, and the point above that; none when no slide does.
std::vector<Vec3> SlideOut(const PilotBag& bag, const Camera& camera, Vec3 direction, float liftHeight) {
    const Vec3 start = bag.Position();
    for (const float distance : ExitDistances) {
        const Vec3 exit = start + direction * distance;
        const Vec3 top(exit.x, liftHeight, exit.z);
        if (exit.y > liftHeight || !AnchorInView(camera, exit) || !AnchorInView(camera, top)) continue;
        if (!Solver::CanSweep(bag, start, exit)) break;
        if (Solver::CanSweep(bag, exit, top)) return {start, exit, top};
    }
    return {};
}

std::span<BoxCollider* const> SweptShapes(const PilotBag& bag) {
    if (!bag.QueryShapes.empty()) return bag.QueryShapes;
    return {&bag.ContactShape, bag.ContactShape ? 1U : 0U};
}

/// Whether the other bag holds it from opposite sides at that position: a handle through a strap, or a bag under
/// another's handle. Hard boxes that have hooked into each other as they fell would stay so for good, as no move could
/// leave both sides of the hook; straps and handles give way, so a pull parts them.
bool IsCaughtIn(const PilotBag& bag, Vec3 position, const PilotBag& other) {
    std::vector<std::pair<const BoxCollider*, Bounds>> theirs;
    for (const BoxCollider* shape : SweptShapes(other))
        if (shape->IsLive()) theirs.emplace_back(shape, shape->WorldBounds());
    if (theirs.empty()) return false;
    Bounds around = theirs[0].second; // them all
    for (const auto& [their, theirBounds] : theirs) around.Enclose(theirBounds);
    const Vec3 offset = position - bag.Position();
    std::vector<Vec3> ways; // out of each contact
    for (const BoxCollider* shape : SweptShapes(bag)) {
        Bounds bounds = shape->WorldBounds();
        bounds.center += offset;
        if (!bounds.Intersects(around)) continue;
        std::optional<OrientedBox> box;
        for (const auto& [their, theirBounds] : theirs) {
            if (!bounds.Intersects(theirBounds)) continue;
            if (!box) {
                box = shape->WorldBox();
                box->center += offset;
            }
            const auto contact = Physics::Penetrate(*box, *their);
            if (!contact) continue;
            if (std::ranges::any_of(ways, [&](Vec3 way) { return Dot(way, contact->direction) < CaughtCosine; }))
                return true;
            ways.push_back(contact->direction);
        }
    }
    return false;
}

/// What holds a sweep back, and the bags that it was let through.
struct Blocking {
    const Collider* blocker = nullptr; // none when the sweep is clear
    std::size_t shape = 0;             // the bag's box that it holds
    std::vector<const PilotBag*> passable;
};

/// The boxes in turn. A bag that the moving one is caught in lets it through, and the sweep is tried again.
Blocking Blocked(const PilotBag& bag, Vec3 from, Vec3 to) {
    const auto shapes = SweptShapes(bag);
    Blocking blocking;
    for (;;) {
        blocking.blocker = nullptr;
        for (std::size_t i = 0; i < shapes.size() && !blocking.blocker; ++i) {
            blocking.shape = i;
            blocking.blocker = BoxSweep(bag, *shapes[i], from, to, blocking.passable).Blocker();
        }
        if (!blocking.blocker) return blocking;
        const PilotBag* owner = PilotBag::OwnerOf(*blocking.blocker);
        if (!owner || !IsCaughtIn(bag, from, *owner)) return blocking;
        blocking.passable.push_back(owner);
    }
}

/// Around the main box and the query boxes that are switched on.
Bounds QueryBounds(const PilotBag& bag) {
    Bounds bounds = bag.ContactShape->WorldBounds();
    for (const BoxCollider* shape : bag.QueryShapes)
        if (shape->IsEnabled()) bounds.Enclose(shape->WorldBounds());
    return bounds;
}

bool HasPatch(const PilotBag& bag, const Camera& camera, Vec2 point, float radiusFraction) {
    if (Solver::CameraPick(camera, point) != &bag) return false;
    const float radius = camera.PixelSize().x * radiusFraction;
    int misses = 0;
    for (const Vec2& direction : Compass)
        if (Solver::CameraPick(camera, point + direction * radius) != &bag && ++misses > RingMisses) return false;
    return true;
}

} // namespace

ExtractionPlan LuggageExtractionSolver::Evaluate(const PilotBag& bag, const Camera& camera, float carryHeight,
                                                 std::optional<Vec2> preferredScreenDirection,
                                                 float pickRadiusFraction) {
    const auto grip = TryGetComfortablePickPoint(bag, camera, pickRadiusFraction);
    if (!grip) return {};

    const Vec3 start = bag.Position();
    const Vec3 lifted(start.x, std::max(carryHeight, start.y + LeastLift), start.z);
    if (AnchorInView(camera, lifted) && CanSweep(bag, start, lifted))
        return {ExtractionState::Tap, true, {start, lifted}, *grip};
    for (const Vec3& direction : ExitCandidates(camera, start, preferredScreenDirection))
        if (auto path = SlideOut(bag, camera, direction, lifted.y); !path.empty())
            return {ExtractionState::DragOnly, true, std::move(path), *grip};
    return {ExtractionState::Blocked, true, {}, *grip};
}

bool LuggageExtractionSolver::CanSweep(const PilotBag& bag, Vec3 from, Vec3 to) {
    return !SweptShapes(bag).empty() && !Blocked(bag, from, to).blocker;
}

std::string LuggageExtractionSolver::DescribeBlockedSweep(const PilotBag& bag, Vec3 from, Vec3 to) {
    const Blocking blocking = Blocked(bag, from, to);
    if (!blocking.blocker) return {};
    const auto shapes = SweptShapes(bag);
    return fmt::format(" shape[{}]={}{}", blocking.shape, shapes[blocking.shape]->Object().Name(),
                       BoxSweep(bag, *shapes[blocking.shape], from, to, blocking.passable).Describe());
}

Rect LuggageExtractionSolver::ScreenRectOf(const Bounds& bounds, const Camera& camera) {
    Vec2 least(Infinity), greatest(-Infinity);
    for (const Vec3& corner : bounds.Corners()) {
        const Vec2 point = camera.WorldToScreen(corner);
        least = glm::min(least, point);
        greatest = glm::max(greatest, point);
    }
    return Rect::FromCorners(least, greatest);
}

std::optional<Vec2> LuggageExtractionSolver::TryGetComfortablePickPoint(const PilotBag& bag, const Camera& camera,
                                                                        float radiusFraction) {
    if (bag.Removed || !bag.ContactShape || !bag.ContactShape->IsEnabled()) return std::nullopt;
    const Bounds bounds = QueryBounds(bag);
    if (const Vec2 middle = camera.WorldToScreen(bounds.center); HasPatch(bag, camera, middle, radiusFraction))
        return middle;

    const Rect area = ScreenRectOf(bounds, camera);
    for (int row = 1; row < GripGrid; ++row)
        for (int column = 1; column < GripGrid; ++column)
            if (const Vec2 point = area.At(Vec2(column, row) / Vec2(GripGrid));
                HasPatch(bag, camera, point, radiusFraction))
                return point;
    return std::nullopt;
}

PilotBag* LuggageExtractionSolver::CameraPick(const Camera& camera, Vec2 point) {
    if (!Rect::FromCorners({}, camera.PixelSize()).Contains(point)) return nullptr;
    const auto hit = Physics::Raycast(camera.ScreenRay(point), PickReach);
    PilotBag* bag = hit ? PilotBag::OwnerOf(*hit->collider) : nullptr;
    return bag && !bag->Removed ? bag : nullptr;
}

} // namespace ostravel
