/*
 * Releases the heap's bags one after another high above the platform and slows them before they
 * land. FillPile runs the ordered or the chaotic sequence, and both pass each bag through Release,
 * which enters it in fillFastFall. LimitSpeeds brakes bags by their height, and braking takes a
 * bag out of that set; FillPile ends once the set is empty. LimitSpeeds works only while IsFilling
 * is set, which FinishFill and Abandon clear.
 */
#include "pilot/heap/PileFill.h"

#include "engine/core/Log.h"
#include "engine/core/SubtractiveRandom.h"
#include "engine/core/Time.h"
#include "engine/core/UniqueId.h"
#include "engine/core/Wrapping.h"
#include "hall/HybridPlayfield.h"
#include "pilot/heap/BagSpawner.h"

namespace ostravel {
namespace {

/// A block of release slots, row by row from the front.
struct SlotGroup {
    int count;
    int columns;
    float columnSpacing;
    // Zero in the groups that have a single row.
    float rowSpacing;
    float firstRow;
};

// Used up in this order by the slot index. The counts, 12 + 3 + 12 + 3 + 12 + 6, must add up to
// SlotCount, or some slots would fall back to OverTheMiddle.
constexpr SlotGroup SlotGroups[] = {
    {12, 3, 2.05f, 1.7f, -2}, {3, 3, 1.48f, 0, -2.45f},      {12, 4, 1.58f, 1.45f, -1},
    {3, 3, 1.48f, 0, 3.35f},  {12, 3, 1.72f, 1.65f, -1.65f}, {6, 2, 1.7f, 1.6f, -0.65f},
};
constexpr int SlotCount = 48;
constexpr float ReleaseHeight = 34;
constexpr Vec3 OverTheMiddle{0, ReleaseHeight, 0.4f};
constexpr float RimMargin = 0.45f;
constexpr float ReleaseSpeed = 22;
// Just above ReleaseSpeed, so gravity can only take a bag from 22 to 24 before it is braked.
constexpr float FallSpeedCap = 24;
constexpr std::int32_t SeedStride = 7919; // from one heap to the next

// A falling bag is braked in two stages. Heights are above the platform.
constexpr float BrakeHeight = 7.5f;
constexpr float BrakedSpeed = 5.5f;
constexpr float LandingHeight = 4.8f;
constexpr float LandingSpeed = 3.5f;
constexpr float LinearDamping = 1.6f;
constexpr float AngularDamping = 4.2f;

float FillRange(SubtractiveRandom& random, float min, float max) {
    return Lerp(min, max, static_cast<float>(random.NextDouble()));
}

float Jitter(SubtractiveRandom& random, float reach) {
    return FillRange(random, -reach, reach);
}

// Goes from the back, swapping each place with a random one at or before it.
void ShuffleFill(std::vector<Handle<PilotBag>>& order, SubtractiveRandom& random) {
    for (int count = static_cast<int>(order.size()); count > 1; --count)
        std::swap(order[count - 1], order[random.Next(count)]);
}

/// Shuffles the `count` slots from `start` among themselves.
void ShuffleSlots(std::vector<Vec3>& slots, int start, int count, SubtractiveRandom& random) {
    for (int i = start + count - 1; i > start; --i) std::swap(slots[i], slots[random.Next(start, i + 1)]);
}

} // namespace

// Walks the groups, taking off each one's count until the index falls inside one. Index 20 passes
// the first two groups (12 and 3) and becomes 5 in the third, which has four columns: row 1,
// column 1, so x = (1 - 1.5) * 1.58 = -0.79 and z = 1.45 - 1 = 0.45. From 48 on, the result is
// OverTheMiddle.
Vec3 PileFill::FillReleasePosition(int index) {
    for (const SlotGroup& group : SlotGroups) {
        const std::div_t place = std::div(index, group.columns);
        if (index < group.count)
            return {(place.rem - (group.columns - 1) / 2.0f) * group.columnSpacing, ReleaseHeight,
                    place.quot * group.rowSpacing + group.firstRow};
        index -= group.count;
    }
    return OverTheMiddle;
}

Sequence PileFill::FillPile() {
    heap.IsFilling = true;
    heap.directInputInitialized = true;
    heap.IsBusy = false;
    heap.tally.OutsideRecoveryCount = 0;
    fillReleasedCount = 0;
    // Raised before the bags are released, as both seeds are worked out from fillCycle - 1.
    ++fillCycle;
    fillStartedAt = Time::Now();
    fillFastFall.clear();
    sounds.BeginFill();
    hud.ShowHint("game.hint.arriving");

    if (mode.ChaoticFill())
        co_await FillChaoticBodies();
    else
        co_await FillOrderedBodies();
    while (!fillFastFall.empty()) co_await NextPhysicsStep();
}

Sequence PileFill::FillOrderedBodies() {
    // A copy, so the heap's own order stays as it is. Yellow bags move to the front and are
    // released first; within each part the order is kept.
    std::vector order = heap.bags;
    std::ranges::stable_partition(order, [](const Handle<PilotBag>& bag) { return bag->Color == BagColorId::Yellow; });
    // Cycles 1, 2 and 3 give 8101, 8238 and 8375, and the fourth starts over at 8101.
    SubtractiveRandom random((fillCycle - 1) % 3 * 137 + 8101);
    for (int n = 0; n < std::ssize(order); ++n) {
        PilotBag& bag = *order[n];
        const float yaw = Jitter(random, 5) + (bag.IsDuffel ? 12.0f : 0.0f);
        Release(bag, stage.PileCenter() + FillReleasePosition(n), Euler(0, yaw, 0) * bag.LyingRotation(),
                AngularDamping);
        bag.Body->SetVelocity(Down * ReleaseSpeed);
        co_await WaitSeconds(0.035f);
    }
}

Sequence PileFill::FillChaoticBodies() {
    // This one generator feeds the shuffles, the poses and the waits, so an extra draw anywhere
    // changes everything after it for the same seed.
    SubtractiveRandom random(NextChaoticSeed());
    std::vector order = heap.bags;
    ShuffleFill(order, random);
    std::vector<Vec3> slots;
    slots.reserve(SlotCount);
    for (int index = 0; index < SlotCount; ++index) slots.push_back(FillReleasePosition(index));
    ShuffleSlots(slots, 0, SlotCount, random);

    co_await NextPhysicsStep();
    // The bags at 2, 9, 16 and so on, one in seven, are tipped. Each bag has a slot of its own,
    // and at() throws if there are more bags than slots.
    for (std::size_t i = 0; i < order.size(); ++i) {
        ReleaseChaotically(*order[i], i % 7 == 2, slots.at(i), random);
        for (int steps = random.Next(2, 4); steps > 0; --steps) co_await NextPhysicsStep();
    }
}

std::int32_t PileFill::NextChaoticSeed() {
    // The lowest bit is set so that a drawn seed is never 0, which means not drawn yet.
    if (fillSessionSeed == 0) fillSessionSeed = UniqueId::Generate().Hash() | 1;
    const std::int32_t base = mode.fillSeedBase != 0 ? mode.fillSeedBase : fillSessionSeed;
    // With a base of 100 the first three cycles get 100, 8019 and 15938. The arithmetic wraps
    // because signed overflow would be undefined.
    return lastFillSeed = WrappingAdd(base, WrappingMultiply(fillCycle - 1, SeedStride));
}

// A seed gives its heap only as long as the draws keep their order, which braces guarantee and parentheses do not.
void PileFill::ReleaseChaotically(PilotBag& bag, bool tipped, Vec3 slot, SubtractiveRandom& random) {
    // Drawn for a tipped bag too, though it is replaced below; skipping it would shift the later
    // draws.
    float pitch = Jitter(random, 11);
    const float roll = Jitter(random, 9);
    if (tipped) {
        pitch = FillRange(random, 18, 28);
        if (random.Next(2) == 0) pitch = -pitch;
    }
    const Quat rotation = Euler(pitch, FillRange(random, 0, 360), roll) * bag.LyingRotation();
    // The light damping of 1.5 lets the bag keep turning as it falls, until Brake raises it to
    // AngularDamping.
    Release(bag, ChaoticReleasePosition(bag, rotation, random, slot), rotation, 1.5f);
    bag.Body->SetVelocity(Vec3{Jitter(random, 0.12f), -ReleaseSpeed, Jitter(random, 0.12f)});
    bag.Body->SetAngularVelocity(Vec3{Jitter(random, 0.18f), Jitter(random, 0.45f), Jitter(random, 0.18f)});
}

Vec3 PileFill::ChaoticReleasePosition(PilotBag& bag, Quat rotation, SubtractiveRandom& random, Vec3 slot) const {
    // Without a hybrid field every position fits, and the first attempt is taken.
    const auto fits = [&, field = stage.HybridField()](Vec3 position) {
        return !field || field->FullFootprintInside(bag, position, rotation, RimMargin);
    };
    // Each attempt uses up three draws, so the number of failed ones also affects the bags that
    // follow.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const Vec3 jitter{Jitter(random, 0.28f), Jitter(random, 0.4f), Jitter(random, 0.32f)};
        if (const Vec3 candidate = stage.PileCenter() + slot + jitter; fits(candidate)) return candidate;
    }
    // Then moves from the slot toward the middle in tenths, without jitter or further draws. The
    // middle itself is the last resort and is returned unchecked.
    for (int tenths = 1; tenths < 10; ++tenths)
        if (const Vec3 candidate = stage.PileCenter() + Lerp(slot, OverTheMiddle, tenths / 10.0f); fits(candidate))
            return candidate;
    return stage.PileCenter() + OverTheMiddle;
}

void PileFill::Release(PilotBag& bag, Vec3 position, Quat rotation, float angularDamping) {
    bag.SetFeelPose(position, rotation);
    BodySettings& settings = bag.Body->Settings();
    settings.linearDamping = 0;
    settings.angularDamping = angularDamping;
    settings.maxLinearSpeed = FallSpeedCap;
    try {
        // If this throws, the bag is neither switched on here nor counted, and it stays out of
        // fillFastFall.
        BagSpawner::PlaceClearOfInitialContacts(bag);
    } catch (const InvalidOperation& error) {
        // The heap can never come to rest, so the game cannot go on.
        return runner.Fail(error);
    }
    bag.Object().SetActive(true);
    fillFastFall.insert(bag);
    ++fillReleasedCount;
}

void PileFill::LimitSpeeds() {
    if (!heap.IsFilling) return;
    for (PilotBag& bag : heap.Remaining()) {
        if (hold.Holds(bag) || air.IsFlying(bag) || !bag.IsActive()) continue;
        const float height = bag.Position().y - stage.PileCenter().y;
        // At a height of 6 the cap is 5.5, and at 4 it is 3.5. This repeats on each call, so the
        // cap tightens as the bag comes down.
        if (height < BrakeHeight) Brake(bag, height < LandingHeight ? LandingSpeed : BrakedSpeed);
    }
}

// LimitSpeeds passes over a held bag, which would otherwise stay in fillFastFall and keep FillPile
// waiting.
void PileFill::Intercept(PilotBag& bag) {
    Brake(bag, LandingSpeed);
    bag.Body->Settings().angularDamping = AngularDamping;
}

void PileFill::Brake(PilotBag& bag, float speedCap) {
    BodySettings& settings = bag.Body->Settings();
    settings.maxLinearSpeed = speedCap;
    settings.linearDamping = LinearDamping;
    if (mode.ChaoticFill()) settings.angularDamping = AngularDamping; // the ordered fill drops them with it
    fillFastFall.erase(bag);
}

void PileFill::FinishFill() {
    heap.IsFilling = false;
    lastFillSeconds = Time::Now() - fillStartedAt;
    fillFastFall.clear();
    // Replaces the low cap that braking left on the bags; those in flight keep their own.
    for (PilotBag& bag : heap.Remaining())
        if (!air.IsFlying(bag)) bag.Body->Settings().maxLinearSpeed = AirTraffic::HeapSpeedCap;
    Log::Info("Fill ready: cycle={}, seed={}, chaos={}, released={}, seconds={:.2f}, impacts={}, stable={}, "
              "escaped={}, returns={}",
              fillCycle, lastFillSeed, mode.ChaoticFill(), fillReleasedCount, lastFillSeconds, sounds.FillImpactCount(),
              settle.LastSettleStable(), settle.EscapedBodyCount(), heap.tally.OutsideRecoveryCount);
}

void PileFill::Abandon() {
    heap.IsFilling = false;
    fillFastFall.clear();
    sounds.Stop();
}

} // namespace ostravel
