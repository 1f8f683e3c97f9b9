/*
 * Turns a seed and a bag count into a finished PileLayout, by one of three routes. A count other
 * than 48 gives a ring, the two authored seeds read a packaged layout, and other seeds fill a
 * pressure template. Template piles draw colours and jitter from two separate random streams,
 * while ring piles take both from one. As the result rests on the order of the draws, adding,
 * dropping or moving one changes the piles that existing seeds give. Bags are built in id order,
 * so a bag's supports are in place before it.
 */
#include "prototype2d/layout/PileLayoutGenerator.h"

#include "engine/core/SubtractiveRandom.h"
#include "engine/core/Wrapping.h"
#include "prototype2d/layout/BagPlacement.h"
#include "prototype2d/layout/HeroPileLayoutSource.h"
#include "prototype2d/layout/PressureTemplates.h"

#include <stdexcept>

namespace ostravel {
namespace {

using Limits = PressureTemplates;

// C++ gives a remainder the sign of the value, so -1 % 3 is -1. Adding the modulus and reducing
// again makes that 2.
constexpr int PositiveModulo(int value, int modulus) {
    return (value % modulus + modulus) % modulus;
}

/// The gaps leave room for each bag's parts and its shadow.
constexpr int SortingOrderOf(int id) {
    // Id 0 gets 210 and id 47 gets 680, so a later bag is drawn over an earlier one.
    return 210 + 10 * id;
}

float NextFloat(SubtractiveRandom& random) {
    // Narrowing to float can round a number just below 1 up to 1, so callers must expect both ends
    // of the range.
    return Clamp01(static_cast<float>(random.NextDouble()));
}

// Takes one draw and spreads it evenly around zero: 0 gives -limit, 0.5 gives 0 and 1 gives limit.
float NextJitter(SubtractiveRandom& random, float limit) {
    return Lerp(-limit, limit, NextFloat(random));
}

void Shuffle(SubtractiveRandom& random, std::span<BagColorId> colors) {
    // A Fisher-Yates shuffle from the back: entry i trades places with one of the entries 0 to i,
    // itself included.
    for (int i = std::ssize(colors) - 1; i > 0; --i) std::swap(colors[i], colors[random.Next(0, i + 1)]);
}

/// The Yellow lane starts broken, so the top of the pile must be of another colour.
void KeepYellowOffTheTop(std::vector<BagColorId>& colors) {
    // The last colour belongs to the topmost bag, so the reversed view starts at the top.
    const auto top = colors.rbegin();
    const auto isYellow = [](BagColorId color) { return color == BagColorId::Yellow; };
    if (colors.size() < 2 || !isYellow(top[0])) return;
    const auto other = std::find_if_not(top + 1, colors.rend(), isYellow);
    // Brings the nearest other colour right under the top before the two trade places. From the
    // bottom up, Red, Yellow, Yellow would become Yellow, Yellow, Red. Swapping keeps the count of
    // each colour.
    if (other != colors.rend()) std::swap(top[1], *other);
    std::swap(top[0], top[1]);
}

/// Every four bags hold each colour once.
std::vector<BagColorId> BuildBalancedColorSequence(SubtractiveRandom& random, int count) {
    std::vector<BagColorId> colors;
    while (std::ssize(colors) < count) {
        auto block = AllBagColors;
        Shuffle(random, block);
        colors.insert(colors.end(), block.begin(), block.end());
    }
    // Whole blocks overshoot the count, so the surplus is cut. Ten bags take three blocks and lose
    // the last two colours, which leaves the colour counts at most one apart.
    colors.resize(count);
    KeepYellowOffTheTop(colors);
    return colors;
}

BagSpawnData FillSlot(const PressureTemplateSlot& slot, BagColorId color, SubtractiveRandom& jitter) {
    BagSpawnData bag{.Id = slot.Id,
                     .Color = color,
                     .SortingOrder = SortingOrderOf(slot.Id),
                     .Layer = slot.Layer,
                     .SupportRole = slot.SupportRole,
                     .SupportA = slot.SupportA,
                     .SupportB = slot.SupportB};
    bag.SetOwner(slot.Owner);
    // The draws run in the order x, y, scale, rotation. A scale of 2.55 ends up between 2.448 and
    // 2.652.
    bag.Position.x = slot.Anchor.x + NextJitter(jitter, Limits::MaximumPositionJitterX);
    bag.Position.y = slot.Anchor.y + NextJitter(jitter, Limits::MaximumPositionJitterY);
    bag.Size =
        Vec2(slot.Scale * Lerp(1 - Limits::MaximumScaleJitter, 1 + Limits::MaximumScaleJitter, NextFloat(jitter)));
    bag.Rotation = slot.Rotation + NextJitter(jitter, Limits::MaximumRotationJitter);
    // Comes last because the bag's owner, size and rotation must be settled before it is fitted to
    // the platform.
    bag.Position = BagPlacement::ConstrainToDeepPlatformEnvelope(bag);
    return bag;
}

PileLayout GenerateProductionPile(int seed) {
    SubtractiveRandom colorRandom(seed);
    // A second stream keeps the jitter independent of how many draws the colours take. The product
    // leaves the int range from seed 5 on, where plain signed arithmetic would be undefined.
    SubtractiveRandom jitter(WrappingAdd(WrappingMultiply(seed, 486187739), 104729));
    const auto colors = BuildBalancedColorSequence(colorRandom, PileLayoutGenerator::DefaultBagCount);
    const PilePressureTemplate variant = PileLayoutGenerator::GetPressureTemplate(seed);

    const PressureTemplates::Slots& slots = PressureTemplates::Get(variant);
    std::vector<BagSpawnData> bags;
    for (const PressureTemplateSlot& slot : slots) {
        BagSpawnData bag = FillSlot(slot, colors[slot.Id], jitter);
        // Only the bags already placed are passed in, so a slot's supports must have lower ids
        // than the slot itself.
        if (slot.Layer > 0) bag = PileLayoutGenerator::ProjectIntoSupportBand(bag, slot, bags);
        bags.push_back(bag);
    }
    // The layout gets its own copy of the slots, so it outlives a reset of the template cache.
    return {seed, std::move(bags), variant, slots};
}

/// One turn of a spiral that climbs toward the middle. The last bag of `den` + 1 lies at its top.
BagSpawnData PlaceOnRing(int id, int count, int den, float phase, SubtractiveRandom& random) {
    constexpr float Flattening = 0.58f, CenterY = -4.5f;
    // With nine bags `den` is 8: bag 0 has height 0 and radius 3.8, bag 4 has 0.5 and 2.5, and bag
    // 8 has 1 and 1.2.
    const float height = Clamp01(static_cast<float>(id) / den);
    const float angle = phase + id * Pi * 2 / count;
    const float radius = 3.8f - 2.6f * height;

    // Height 1 would give layer 5, so the last bag is held at the crown layer.
    BagSpawnData bag{.Id = id,
                     .SortingOrder = SortingOrderOf(id),
                     .Layer = std::min(FloorToInt(5 * height), PileLayout::CrownLayer)};
    bag.Silhouette = static_cast<BagSilhouette>(random.Next(0, 5));
    bag.DecorationVariant = random.Next(0, LuggageSpriteLibrary::VariantCount);
    bag.PresentationOwner = LuggageSpriteLibrary::ResolveBaseOwner(bag.Silhouette, bag.DecorationVariant);
    bag.Size = Vec2(Lerp(2.55f, 2.75f, NextFloat(random)));
    bag.Rotation = NextJitter(random, 22);
    bag.Position = {std::cos(angle) * radius, std::sin(angle) * radius * Flattening + CenterY};
    bag.Position = BagPlacement::ConstrainToDeepPlatformEnvelope(bag);
    return bag;
}

PileLayout GenerateFallbackPile(int seed, int count) {
    SubtractiveRandom random(seed);
    // Keeps the division in PlaceOnRing valid even for a single bag.
    const int den = std::max(1, count - 1);
    const float phase = seed * 0.017f; // radians
    std::vector<BagSpawnData> bags;
    // The whole colour sequence is drawn before the first bag is placed, and both use the same
    // stream.
    for (const BagColorId color : BuildBalancedColorSequence(random, count)) {
        bags.push_back(PlaceOnRing(std::ssize(bags), count, den, phase, random));
        bags.back().Color = color;
    }
    return {seed, std::move(bags), PilePressureTemplate::WideCompressed};
}

} // namespace

PileLayout PileLayoutGenerator::Generate(int seed, int bagCount) {
    if (bagCount < MinimumBagCount) throw std::out_of_range("bagCount: A pile needs at least eight bags.");
    // The count is tested before the seeds, so an authored seed with another count also gives a
    // ring.
    if (bagCount != DefaultBagCount) return GenerateFallbackPile(seed, bagCount);
    if (seed == AuthoredPile01Seed)
        return LoadExplicitComposition(seed, AuthoredPile01ResourcePath, "Authored Pile 01");
    if (seed == HeroCompositionSeed)
        return LoadExplicitComposition(seed, HeroCompositionResourcePath, "Canonical hero");
    return GenerateProductionPile(seed);
}

// Mixes higher bits into the choice, so neighbouring seeds don't simply take turns. Seed 17 gives
// 17 ^ 1 = 16 and so form 1, CenterPressure. The 3 must match the number of forms.
PilePressureTemplate PileLayoutGenerator::GetPressureTemplate(int seed) {
    return static_cast<PilePressureTemplate>(PositiveModulo(seed ^ (seed >> 4), 3));
}

// The bag must have a first support, and both supports must be indices into `earlier`. With one
// support, that bag stands in for the second as well.
BagSpawnData PileLayoutGenerator::ProjectIntoSupportBand(BagSpawnData bag, const PressureTemplateSlot& slot,
                                                         std::span<const BagSpawnData> earlier) {
    const BagSpawnData& first = earlier[bag.SupportA];
    const BagSpawnData& second = bag.SupportB < 0 ? first : earlier[bag.SupportB];
    if (BagPlacement::HasSupportContact(bag, first) && BagPlacement::HasSupportContact(bag, second)) return bag;

    constexpr float Reach = Limits::MaximumPositionJitterX;
    const float between = (first.Position.x + second.Position.x) / 2;
    // Gives up the jittered position for the midpoint of the supports, held within reach of the
    // anchor. For an anchor at 0.1 and a midpoint at -0.1, x becomes -0.04. Size and rotation
    // stay, and contact is not tested again here.
    bag.Position = {Clamp(between, slot.Anchor.x - Reach, slot.Anchor.x + Reach), slot.Anchor.y};
    bag.Position = BagPlacement::ConstrainToDeepPlatformEnvelope(bag);
    return bag;
}

} // namespace ostravel
