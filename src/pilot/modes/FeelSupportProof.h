#pragma once

#include "pilot/heap/ExtractionPlan.h"
#include "pilot/modes/FeelPressureReason.h"

#include <string>

namespace ostravel {

/// Where one bag was found to rest on another. Bags go by their ids, boxes by their names.
struct FeelSupportEdge {
    int lower = 0;
    int upper = 0;
    std::string lowerPart;
    std::string upperPart;
    Vec3 upNormal; // in which the lowered upper box would get out of the lower one
    float probeDepth = 0;
};

/// One bag and what rests on it, by ascending ids.
struct FeelSupportOwner {
    int id = 0;
    Vec3 position;
    Quat rotation;
    ExtractionState state = ExtractionState::Blocked;
    FeelPressureReason reason = FeelPressureReason::None;
    std::vector<int> directUpper;
    std::vector<int> transitiveUpper;
};

/// The support graph written out, for a developer who wonders why a bag is held back.
struct FeelSupportProof {
    std::string ToJson() const;

    std::string candidateRule;
    float probeDistance = 0;
    std::vector<FeelSupportEdge> edges;
    std::vector<FeelSupportOwner> owners;
};

} // namespace ostravel
