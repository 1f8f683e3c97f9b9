#pragma once

#include "pilot/PilotFamily.h"
#include "pilot/flight/ThrowFlight.h"

namespace ostravel {

/// Which bags are thrown, which are being slung back to the heap, and which have yet to come to rest after either.
class AirTraffic : PilotFamily {
public:
    static constexpr float HeapSpeedCap = 3; // of a bag that is neither falling in nor thrown

    struct DirectReturnJob {
        SequenceHandle Flight;
        bool Catchable = false; // once the pull-back is over
    };
    using ReturnJobs = std::map<Handle<PilotBag>, DirectReturnJob>;

    using PilotFamily::PilotFamily;

    /// Thrown or returning.
    bool IsFlying(PilotBag& bag) const { return IsReturning(bag) || IsPlayerThrow(bag); }
    bool AnyFlying() const { return ReturningCount() > 0 || ActiveThrowCount() > 0; }

    bool IsPlayerThrow(PilotBag& bag) const { return playerThrows.contains(bag); }
    int ActiveThrowCount() const { return static_cast<int>(playerThrows.size()); }
    void TrackThrow(PilotBag& bag, const ThrowFlight& flight) { playerThrows.insert_or_assign(bag, flight); }
    ThrowFlight* FlightOf(const Handle<PilotBag>& bag);
    void ListThrows(std::vector<Handle<PilotBag>>& owners) const;
    /// Ends the flight, if there is one, and with it the raised speed cap.
    void ThrowForget(const Handle<PilotBag>& bag);

    bool IsReturning(PilotBag& bag) const { return directReturnJobs.contains(bag); }
    int ReturningCount() const { return static_cast<int>(directReturnJobs.size()); }
    const ReturnJobs& DirectReturns() const { return directReturnJobs; }
    /// The job stays where it is in memory until the return ends.
    DirectReturnJob& BeginReturn(PilotBag& bag);
    void EndReturn(const Handle<PilotBag>& bag);
    /// The player has caught the bag: whatever it was doing is over, and its contacts are on.
    void DirectStopReturn(PilotBag& bag);

    /// The places above the heap that returning bags are bound for.
    const std::map<Handle<PilotBag>, Vec3>& HybridReturnTargets() const { return hybridReturnTargets; }
    void ReservePlace(PilotBag& bag, Vec3 place) { hybridReturnTargets.insert_or_assign(bag, place); }

    bool IsLanding(PilotBag& bag) const { return directLandings.contains(bag); }
    bool AnyLanding() const { return !directLandings.empty(); }
    void DirectTrackLanding(PilotBag& bag);
    void ForgetLanding(PilotBag& bag) { directLandings.erase(bag); }
    /// Forgets the landings that are over.
    void PruneLandings();

    /// No return may be running.
    void ClearReturnsAndLandings();

private:
    std::map<Handle<PilotBag>, ThrowFlight> playerThrows;
    ReturnJobs directReturnJobs;
    std::map<Handle<PilotBag>, Vec3> hybridReturnTargets;
    std::map<Handle<PilotBag>, float> directLandings; // with the pause clock's time at which each began
};

} // namespace ostravel
