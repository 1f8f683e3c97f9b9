/*
 * Keeps the books on bags in the air: throws, returns with their reserved places, and landings.
 * ThrowForget closes a throw and sets the speed cap, and EndReturn closes a return and frees its
 * place. Ending something that is not listed does nothing, so callers need not check first.
 */
#include "pilot/flight/AirTraffic.h"

#include "foundation/AdGamePause.h"

namespace ostravel {
namespace {

constexpr float ShortestLanding = 0.25f; // a bag that has just been let go is slow too
// Squared; below both a landing is over.
constexpr float LandedSpeed = 0.0324f;
constexpr float LandedSpin = 0.0784f;

// Comparing squares saves the roots: the limits are a speed of 0.18 and a spin of 0.28.
bool HasLanded(const RigidBody& body) {
    return SquaredLength(body.Velocity()) < LandedSpeed && SquaredLength(body.AngularVelocity()) < LandedSpin;
}

} // namespace

ThrowFlight* AirTraffic::FlightOf(const Handle<PilotBag>& bag) {
    const auto flight = playerThrows.find(bag);
    return flight == playerThrows.end() ? nullptr : &flight->second;
}

void AirTraffic::ListThrows(std::vector<Handle<PilotBag>>& owners) const {
    owners.clear();
    for (const auto& [bag, flight] : playerThrows) owners.push_back(bag);
}

void AirTraffic::ThrowForget(const Handle<PilotBag>& bag) {
    // The node is empty if the bag was not thrown, and then its cap stays as it is. The handle is
    // tested too, because the bag may be gone.
    const auto ended = playerThrows.extract(bag);
    if (ended && bag)
        bag->Body->Settings().maxLinearSpeed = heap.IsFilling ? ended.mapped().MaximumVelocity : HeapSpeedCap;
}

AirTraffic::DirectReturnJob& AirTraffic::BeginReturn(PilotBag& bag) {
    ForgetLanding(bag);
    return directReturnJobs[bag];
}

void AirTraffic::EndReturn(const Handle<PilotBag>& bag) {
    directReturnJobs.erase(bag);
    hybridReturnTargets.erase(bag);
}

void AirTraffic::DirectStopReturn(PilotBag& bag) {
    ThrowForget(bag);
    // The job leaves the map before its flight is stopped, as the slingshot's sequence calls
    // EndReturn itself when it is torn down.
    if (const auto job = directReturnJobs.extract(bag)) job.mapped().Flight.Stop();
    EndReturn(bag);
    ForgetLanding(bag);
    bag.EnableBagContacts(true);
}

void AirTraffic::DirectTrackLanding(PilotBag& bag) {
    directLandings[bag] = AdGamePause::UnscaledTime();
}

void AirTraffic::PruneLandings() {
    std::erase_if(directLandings, [this](const auto& landing) {
        const auto& [bag, directLandingStarted] = landing;
        // This comes first because the tests below need a live bag.
        if (!bag || bag->Removed) return true;
        return !IsReturning(*bag) && AdGamePause::UnscaledTime() - directLandingStarted > ShortestLanding &&
               HasLanded(*bag->Body);
    });
}

void AirTraffic::ClearReturnsAndLandings() {
    directReturnJobs.clear();
    hybridReturnTargets.clear();
    directLandings.clear();
}

} // namespace ostravel
