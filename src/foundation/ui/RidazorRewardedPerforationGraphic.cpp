/*
 * Stacks seven full-width dashes from the bottom up, one in each seventh of the height, so dash
 * and gap are nearly equal.
 */
#include "foundation/ui/RidazorRewardedPerforationGraphic.h"

namespace ostravel {

void RidazorRewardedPerforationGraphic::BuildMesh(UiMesh& mesh, const Rect& rect) {
    constexpr int Dashes = 7;
    constexpr float DashLength = 0.07f; // of the height
    for (int i = 0; i < Dashes; ++i)
        mesh.AddRect({rect.x, rect.y + rect.height * i / Dashes, rect.width, rect.height * DashLength}, GetColor());
}

} // namespace ostravel
