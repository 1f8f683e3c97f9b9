/*
 * Writes the support graph as JSON text indented by four spaces. ToJson puts the rule and the
 * probe distance first, then the edges and the owners; each record type has its own Written, and a
 * template gathers a vector of records into an array.
 */
#include "pilot/modes/FeelSupportProof.h"

#include <nlohmann/json.hpp>

namespace ostravel {
namespace {

/// Keeps its members in order, and writes 0.035f as 0.035.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Looked up by the number of the ExtractionState, so the names must keep that enum's order, and a
// new state needs a name here.
constexpr std::array StateNames{"Blocked", "Tap", "DragOnly"};
// Looked up in the same way: None is 0 and SupportingLoad is 1.
constexpr std::array ReasonNames{"None", "SupportingLoad"};

Json Written(Vec3 vector) {
    return {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

Json Written(Quat rotation) {
    return {{"x", rotation.x}, {"y", rotation.y}, {"z", rotation.z}, {"w", rotation.w}};
}

Json Written(const FeelSupportEdge& edge) {
    return {{"lower", edge.lower},
            {"upper", edge.upper},
            {"lowerPart", edge.lowerPart},
            {"upperPart", edge.upperPart},
            {"upNormal", Written(edge.upNormal)},
            {"probeDepth", edge.probeDepth}};
}

Json Written(const FeelSupportOwner& owner) {
    return {{"id", owner.id},
            {"position", Written(owner.position)},
            {"rotation", Written(owner.rotation)},
            {"state", StateNames[static_cast<int>(owner.state)]},
            {"reason", ReasonNames[static_cast<int>(owner.reason)]},
            {"directUpper", owner.directUpper},
            {"transitiveUpper", owner.transitiveUpper}};
}

template <class Record>
Json Written(const std::vector<Record>& records) {
    // Made an array from the start, so that an empty vector is written as [] and not as null.
    Json array = Json::array();
    for (const Record& record : records) array.push_back(Written(record));
    return array;
}

} // namespace

std::string FeelSupportProof::ToJson() const {
    const Json proof{{"candidateRule", candidateRule},
                     {"probeDistance", probeDistance},
                     {"edges", Written(edges)},
                     {"owners", Written(owners)}};
    return proof.dump(4);
}

} // namespace ostravel
