#pragma once

#include "engine/render/DrawList.h"

#include <array>
#include <span>

namespace ostravel {

class Camera;

/// Gathers what one view shows and puts it in drawing order: opaque items by queue, grouped so that they batch, then
/// transparent ones by sorting order, queue and depth.
class DrawQueue {
public:
    void Gather(const Camera& camera);
    void GatherOverlays();

    std::span<const DrawItem> Items() const { return sorted; }
    /// The shadow casters in or near the view, grouped by mesh and without a material.
    std::span<const DrawItem> Casters() const { return casters; }

private:
    using Rank = std::array<std::int64_t, 7>; // ends with the item's place among the submitted

    void Begin();
    void Admit(const Camera& camera);
    void Sort();

    DrawList submitted;
    std::vector<Rank> ranks;
    DrawList sorted;
    DrawList casters;
};

} // namespace ostravel
