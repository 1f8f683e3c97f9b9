#pragma once

#include "pilot/PilotFamily.h"
#include "pilot/modes/FeelSupportProof.h"

#include <map>
#include <set>
#include <span>

namespace ostravel {

/// Knows which bag rested on which at the last availability refresh, and holds back one that would have to be dragged
/// out from under several.
class SupportGraph : PilotFamily {
public:
    static constexpr float FeelSupportProbe = 0.035f; // how far a bag is lowered to find what carries it

    using PilotFamily::PilotFamily;

    void RefreshFeelSupportGraph();
    void ApplyFeelSupportRule(PilotBag& bag, ExtractionPlan& plan);

    FeelPressureReason GetPressureReason(Handle<PilotBag> bag) const;
    /// Directly or through others.
    int GetSupportedAboveCount(Handle<PilotBag> bag) const;
    /// The bag to take first, or none.
    PilotBag* GetPressureUpperOwner(Handle<PilotBag> bag) const;
    /// A FeelSupportProof, as JSON.
    std::string GetFeelSupportDiagnostics() const;

    static std::span<BoxCollider* const> FeelSupportShapes(const PilotBag& bag);

private:
    using Bags = std::set<Handle<PilotBag>>;
    using Uppers = std::map<Handle<PilotBag>, Bags>;

    static const Bags& Above(Handle<PilotBag> bag, const Uppers& uppers);
    void FindEdges();
    Bags GatherLoad(Handle<PilotBag> bag) const;
    PilotBag* HighestWithGrip(const Bags& bags, bool mayBeBlocked) const;

    Uppers feelDirectUpper;
    Uppers feelAllUpper;
    std::map<Handle<PilotBag>, FeelPressureReason> feelPressureReasons;
    std::vector<FeelSupportEdge> feelSupportEdges;
};

} // namespace ostravel
