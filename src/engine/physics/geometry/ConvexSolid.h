#pragma once

#include "engine/core/Ray.h"
#include "engine/physics/Penetration.h"
#include "engine/physics/geometry/AxisBox.h"
#include "engine/physics/geometry/ConvexHull.h"

#include <optional>
#include <variant>

namespace ostravel {

/// A box or a hull, and the exact questions that separating axes answer about it. Touching counts as meeting.
class ConvexSolid {
public:
    /// Where something on its way first meets the solid.
    struct Impact {
        float distance = 0;
        Vec3 normal;
    };

    explicit ConvexSolid(const AxisBox& box) : shape(box) {}
    explicit ConvexSolid(ConvexHull hull) : shape(std::move(hull)) {}

    const std::variant<AxisBox, ConvexHull>& Shape() const { return shape; }
    Bounds Envelope() const;
    /// The box whose mass stands for the solid's.
    AxisBox Bulk() const;

    /// A ray that starts inside does not hit.
    std::optional<Impact> Cast(const Ray& ray, float maxDistance) const;
    /// A box that meets it at the start hits at distance 0, with the normal against its direction.
    std::optional<Impact> Cast(const AxisBox& box, Vec3 direction, float maxDistance) const;
    bool Overlaps(const AxisBox& box) const;
    /// The box's shortest way out; none when it only touches.
    std::optional<Penetration> Penetrate(const AxisBox& box) const;

private:
    std::variant<AxisBox, ConvexHull> shape;
};

} // namespace ostravel
