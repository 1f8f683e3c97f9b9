#pragma once

#include "hall/lane/LaneSite.h"

namespace ostravel {

/// A stretch of belt in the modular tier.
struct BeltSegment {
    std::string name;
    float startY;
    float endY;
    bool lit = true;
    bool animated = true;
};

/// Returns its holder, which is centred on it.
SceneObject& CreateBeltSegment(const LaneSite& site, const BeltSegment& segment);
/// Stretches a segment about its centre. Rollers and edge guides keep their size.
void SetSegmentLength(const SceneObject& holder, float length);

} // namespace ostravel
