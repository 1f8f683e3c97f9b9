/*
 * Keeps the books for the belts: the riders with their places, the number of travels per colour,
 * and the receivers that are busy. A newcomer asks for a free slot, is added as a rider and then
 * advances no further than LimitFor allows. Riders affect each other only if their bags share a
 * colour, since the colour identifies the lane.
 */
#include "pilot/belts/BeltTraffic.h"

#include "hall/HybridPlayfield.h"

namespace ostravel {
namespace {

constexpr float EntryGap = 0.035f;      // between the ends of two riders
constexpr float SlotGap = 0.034f;       // a little less, so that a place exactly one gap away counts as free
constexpr float BeltClearance = 0.012f; // world units

} // namespace

float BeltTraffic::HybridTravellerHalfLength(const PilotBag& bag) const {
    const ConveyorLane& lane = heap.LaneOf(bag.Color);
    const Vec2 span = stage.GetLaneScreenPoint(lane, 1) - stage.GetLaneScreenPoint(lane, 0);
    const Vec2 along = Normalized(span);
    const Vec2 middle = stage.ToScreen(bag.Position());
    float reach = 0;
    bag.ForEachCornerOffset(HybridTravelRotation(bag), [&](Vec3 corner) {
        // Projects each corner onto the lane's direction on the screen and keeps the largest
        // distance from the middle.
        reach = std::max(reach, std::abs(Dot(along, stage.ToScreen(bag.Position() + corner * RideScale) - middle)));
    });
    // A reach of 60 pixels on a lane 800 pixels long gives 0.075. The minimum of 1 avoids a
    // division by zero.
    return reach / std::max(1.0f, Length(span));
}

Vec3 BeltTraffic::HybridBeltPose(const PilotBag& bag, Vec2 screenPoint, Quat rotation, float scaleRatio) const {
    // The lowest corner lies below the bag's centre, so its offset is negative, and subtracting it
    // lifts the bag. With a lowest offset of -0.3, the centre ends up 0.312 above the belt.
    float lowest = 0;
    bag.ForEachCornerOffset(rotation, [&](Vec3 corner) { lowest = std::min(lowest, corner.y * scaleRatio); });
    const HybridPlayfield& field = *stage.HybridField();
    return field.AtHeight(screenPoint, field.BeltHeight() - lowest + BeltClearance);
}

std::optional<float> BeltTraffic::HybridEntrySlot(const PilotBag& bag, float desired) const {
    const float halfLength = HybridTravellerHalfLength(bag);
    auto riders = hybridTravellers |
                  std::views::filter([&](const HybridTraveller& rider) { return rider.Bag->Color == bag.Color; });
    // The nearest free place is either the desired one or one right beside a rider, so only these
    // and the lane's ends need testing. With half lengths of 0.05, a wish for 0.5 and a rider at
    // 0.48, the places beside it are 0.345 and 0.615, and 0.615 wins as the nearer.
    std::vector candidates{Clamp01(desired), 0.0f, 1.0f};
    for (const HybridTraveller& rider : riders)
        for (const float side : {-1.0f, 1.0f})
            candidates.push_back(rider.Fraction + side * (halfLength + rider.HalfLength + EntryGap));
    std::ranges::stable_sort(candidates, {}, [&](float candidate) { return std::abs(candidate - desired); });

    for (const float candidate : candidates) {
        const auto leavesRoom = [&](const HybridTraveller& rider) {
            return std::abs(candidate - rider.Fraction) >= halfLength + rider.HalfLength + SlotGap;
        };
        if (candidate >= 0 && candidate <= 1 && std::ranges::all_of(riders, leavesRoom)) return candidate;
    }
    return std::nullopt;
}

const BeltTraffic::HybridTraveller* BeltTraffic::HybridAhead(const HybridTraveller& rider) const {
    const HybridTraveller* nearest = nullptr;
    // The comparison is strict, so a rider is never ahead of itself.
    for (const HybridTraveller& other : hybridTravellers)
        if (other.Bag->Color == rider.Bag->Color && other.Fraction > rider.Fraction &&
            (!nearest || other.Fraction < nearest->Fraction))
            nearest = &other;
    return nearest;
}

float BeltTraffic::LimitFor(const HybridTraveller& rider) const {
    const HybridTraveller* ahead = HybridAhead(rider);
    // With the one ahead at 0.8 and half lengths of 0.05, the limit is 0.665. A rider already
    // beyond its limit stays where it is and is never pushed back.
    return ahead ? std::max(rider.Fraction, ahead->Fraction - ahead->HalfLength - rider.HalfLength - EntryGap) : 1;
}

BeltTraffic::HybridTraveller& BeltTraffic::AddRider(PilotBag& bag, float fraction) {
    return hybridTravellers.emplace_back(bag, fraction, HybridTravellerHalfLength(bag));
}

void BeltTraffic::RemoveRider(const HybridTraveller& rider) {
    // Compares addresses, so the argument must be the very element that AddRider returned; the
    // reference is dead afterwards.
    hybridTravellers.remove_if([&](const HybridTraveller& other) { return &other == &rider; });
}

void BeltTraffic::EndTravel(BagColorId color) {
    // Uses find, so that ending a travel does not create an entry for its colour. Each call must
    // match one BeginTravel, as the count is not kept from going below zero.
    if (const auto count = feelLaneTravellers.find(color); count != feelLaneTravellers.end()) --count->second;
}

int BeltTraffic::TravellersOn(BagColorId color) const {
    const auto count = feelLaneTravellers.find(color);
    return count == feelLaneTravellers.end() ? 0 : count->second;
}

bool BeltTraffic::FeelHasTravellers() const {
    // Entries stay in the map at zero, so the counts are tested and not whether the map is empty.
    return std::ranges::any_of(feelLaneTravellers, [](const auto& lane) { return lane.second > 0; });
}

void BeltTraffic::Clear() {
    // A hybrid travel holds a reference to its rider in this list, which would dangle if the
    // travel were still running.
    hybridTravellers.clear();
    feelLaneTravellers.clear();
    feelReceiverBusy.clear();
}

} // namespace ostravel
