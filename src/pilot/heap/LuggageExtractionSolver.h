#pragma once

#include "engine/core/Rect.h"
#include "pilot/heap/PilotBag.h"

#include <optional>
#include <string>

namespace ostravel {

class Camera;

/// Tells whether and how a bag can leave the heap. It moves nothing and remembers nothing.
class LuggageExtractionSolver {
public:
    /// A straight lift when there is one, else the first clear slide and lift; the slides that best follow the
    /// preferred direction are tried first.
    static ExtractionPlan Evaluate(const PilotBag& bag, const Camera& camera, float carryHeight,
                                   std::optional<Vec2> preferredScreenDirection, float pickRadiusFraction);
    /// Whether the bag, without turning, can go between two positions. It may slide along or out of what it touches.
    static bool CanSweep(const PilotBag& bag, Vec3 from, Vec3 to);
    static bool CanGoTo(const PilotBag& bag, Vec3 to) { return CanSweep(bag, bag.Position(), to); }
    /// What is in the way, for the log; empty when nothing is.
    static std::string DescribeBlockedSweep(const PilotBag& bag, Vec3 from, Vec3 to);
    /// A screen point where a fingertip of that radius, as a fraction of the screen's width, lies on the bag.
    static std::optional<Vec2> TryGetComfortablePickPoint(const PilotBag& bag, const Camera& camera,
                                                          float radiusFraction);
    /// The bag, still in play, that is the first thing under the screen point.
    static PilotBag* CameraPick(const Camera& camera, Vec2 point);
    /// The pixels that the box covers.
    static Rect ScreenRectOf(const Bounds& bounds, const Camera& camera);
};

} // namespace ostravel
