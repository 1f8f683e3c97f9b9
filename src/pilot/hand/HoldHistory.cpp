/*
 * Records the poses of the bags during a hold and can show any point of that film again. Begin
 * fixes the list of owners from the hold's snapshot, so it has to follow the start of the hold.
 * Each frame stores its poses in the order of that list, which is how Show finds the right bag.
 * When the film is full, it is thinned rather than cut off, so it still reaches back to the start.
 */
#include "pilot/hand/HoldHistory.h"

#include "foundation/AdGamePause.h"

#include <cmath>

namespace ostravel {
namespace {

constexpr float FrameGap = 1.0f / 45;
constexpr int MostFrames = 1400;
constexpr float NoticedDistance = 0.002f;
constexpr float NoticedAngle = 0.15f;

/// The shortest turn from one rotation to the other, in degrees. Nearer than the cosine can tell, it is none.
float Turn(Quat from, Quat to) {
    // A quaternion and its negative are the same rotation, hence the absolute value.
    const float cosine = std::abs(glm::dot(from, to));
    return cosine > 0.999999f ? 0 : Degrees(2 * std::acos(cosine));
}

} // namespace

void HoldHistory::Begin() {
    Clear();
    for (const auto& [bag, pose] : hold.grabSnapshot) feelHistoryOwners.push_back(bag);
    RecordFeelFrame(true);
}

void HoldHistory::Clear() {
    feelHistory.clear();
    feelHistoryOwners.clear();
}

void HoldHistory::RecordFeelFrame(bool force) {
    if (!hold.holdStarted || hold.feelReturning || feelHistoryOwners.empty()) return;
    if (!force && AdGamePause::UnscaledTime() - feelLastRecordTime < FrameGap) return;
    // Stamped before the check for movement, so a heap at rest is compared once per gap and not at
    // every call.
    feelLastRecordTime = AdGamePause::UnscaledTime();
    if (!force && !HasMoved()) return;

    if (FrameCount() >= MostFrames) Thin();
    FeelFrame& frame = feelHistory.emplace_back();
    for (const auto& bag : feelHistoryOwners) {
        frame.Positions.push_back(bag->Position());
        frame.Rotations.push_back(bag->Rotation());
    }
}

// Compares with the last recorded frame, not the last check, so slow drift adds up until it is
// noticed.
bool HoldHistory::HasMoved() const {
    if (feelHistory.empty()) return true;
    const FeelFrame& last = feelHistory.back();
    for (std::size_t i = 0; i < feelHistoryOwners.size(); ++i) {
        const PilotBag& bag = *feelHistoryOwners[i];
        if (Distance(bag.Position(), last.Positions[i]) > NoticedDistance ||
            Turn(bag.Rotation(), last.Rotations[i]) > NoticedAngle)
            return true;
    }
    return false;
}

/// Keeps the first frame and the odd ones, the last among them.
void HoldHistory::Thin() {
    // Of 1400 frames, 0, 1, 3, 5 and so on up to 1399 remain, 701 in all. Older stretches become
    // sparser than newer ones, so a share of the film is a share of its frames, not of its time.
    std::size_t kept = 2;
    for (std::size_t i = 3; i < feelHistory.size(); i += 2) feelHistory[kept++] = std::move(feelHistory[i]);
    feelHistory.resize(kept);
}

// With five frames, a share of 0.6 is place 2.4: frame 2 blended 0.4 of the way to frame 3. At a
// share of 1 the index is already the last frame, and the minimum keeps the second one within the
// film.
void HoldHistory::Show(float share) const {
    const float place = (FrameCount() - 1) * share;
    const int index = FloorToInt(place);
    const FeelFrame& from = feelHistory[index];
    const FeelFrame& to = feelHistory[std::min(index + 1, FrameCount() - 1)];
    const float between = place - index;
    for (std::size_t i = 0; i < feelHistoryOwners.size(); ++i)
        feelHistoryOwners[i]->SetFeelPose(Lerp(from.Positions[i], to.Positions[i], between),
                                          Slerp(from.Rotations[i], to.Rotations[i], between));
}

} // namespace ostravel
