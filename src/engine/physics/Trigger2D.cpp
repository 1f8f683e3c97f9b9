/*
 * Answers which live triggers hold a point, from one file-wide list of plain pointers. OnCreate
 * adds a trigger and OnDestroy takes it out, so both must run for the pointers to stay good.
 * Shapes are placed from the object's transform on each query, with nothing cached.
 */
#include "engine/physics/Trigger2D.h"

#include <iterator>

namespace ostravel {
namespace {

std::vector<Trigger2D*> triggers; // oldest first

float SignedArea(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

std::vector<Trigger2D*> Trigger2D::AllAt(Vec2 point) {
    std::vector<Trigger2D*> found;
    std::ranges::copy_if(triggers, std::back_inserter(found), [&](auto* trigger) { return trigger->Contains(point); });
    return found;
}

void Trigger2D::OnCreate() {
    triggers.push_back(this);
}

void Trigger2D::OnDestroy() {
    std::erase(triggers, this);
}

void BoxTrigger2D::SetShape(Vec2 newSize, Vec2 newOffset) {
    size = newSize;
    offset = newOffset;
}

Bounds BoxTrigger2D::WorldBounds() const {
    const auto [center, halfX, halfY] = InWorld();
    // The corners lie at center ± halfX ± halfY, so the summed magnitudes are the furthest they go
    // along each axis.
    return {center, Vec3(glm::abs(halfX) + glm::abs(halfY), 0)};
}

BoxTrigger2D::Parallelogram BoxTrigger2D::InWorld() const {
    const Mat4& matrix = Object().LocalToWorld();
    return {TransformPoint(matrix, Vec3(offset, 0)), Vec2(matrix[0]) * (size.x / 2), Vec2(matrix[1]) * (size.y / 2)};
}

bool BoxTrigger2D::Covers(Vec2 point) const {
    const auto [center, halfX, halfY] = InWorld();
    const Vec2 way = point - Vec2(center);
    const float area = std::abs(SignedArea(halfX, halfY));
    // With way = a·halfX + b·halfY, the two areas are |b| and |a| times the box's, so neither may
    // pass 1. A box scaled flat has no area and would otherwise take in points beyond its ends.
    return area > 0 && std::abs(SignedArea(way, halfX)) <= area && std::abs(SignedArea(way, halfY)) <= area;
}

Bounds CircleTrigger2D::WorldBounds() const {
    return {Object().Position(), {WorldRadius(), WorldRadius(), 0}};
}

float CircleTrigger2D::WorldRadius() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    return radius * std::max(scale.x, scale.y);
}

bool CircleTrigger2D::Covers(Vec2 point) const {
    return Distance(point, Vec2(Object().Position())) <= WorldRadius();
}

} // namespace ostravel
