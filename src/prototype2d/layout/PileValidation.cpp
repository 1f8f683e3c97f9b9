/*
 * Walks a layout from the bottom up and returns the first fault as text, or an empty verdict when
 * there is none. Validate runs the cheap whole-layout checks first, then the yellow run and
 * placement of each bag, then the colour balance and, for 48 bags that don't count as authored,
 * the support graph. A layout counts as authored when it has no template slots and carries one of
 * the two authored seeds. The order of the checks decides which fault is reported when there are
 * several.
 */
#include "prototype2d/layout/PileValidation.h"

#include "prototype2d/layout/BagPlacement.h"
#include "prototype2d/layout/PileLayoutGenerator.h"

#include <fmt/format.h>

namespace ostravel {
namespace {

using Verdict = PileValidation::Verdict;
using Generator = PileLayoutGenerator;

constexpr auto NullLayout = "Layout is null.";
// Two yellows can meet where one shuffled block of four colours ends and the next begins. Three
// can't, since each block holds only one.
constexpr int LongestYellowRun = 2;

// The format string is checked against its arguments at compile time. The text must not come out
// empty, because an empty error means a sound layout.
template <class... Args>
Verdict Fault(fmt::format_string<Args...> format, Args&&... args) {
    return {fmt::format(format, std::forward<Args>(args)...)};
}

bool IsAuthored(const PileLayout& layout) {
    return layout.TemplateSlots.empty() &&
           (layout.Seed == Generator::AuthoredPile01Seed || layout.Seed == Generator::HeroCompositionSeed);
}

Verdict CheckPlacement(const PileLayout& layout, const BagSpawnData& bag) {
    const bool authored = IsAuthored(layout);
    // The first pile is placed by its pictures.
    if (authored && layout.Seed == Generator::AuthoredPile01Seed) return {};
    // The hero layout has an envelope of its own in place of the platform's, but must still fit
    // the target frame below.
    if (authored && !BagPlacement::IsInsideHeroAuthoringEnvelope(bag))
        return Fault("Hero bag {} has no valid owner-specific bowl contact.", bag.Id);
    if (!authored && !BagPlacement::IsInsideDeepPlatformEnvelope(bag))
        return Fault("Bag {} extends outside the deep-platform safe envelope.", bag.Id);
    if (!BagPlacement::IsInsideTargetFrame(bag))
        return Fault("Bag {} extends outside the target portrait frame.", bag.Id);
    return {};
}

// Compares the rarest colour with the commonest. Ten bags may split 3, 3, 2, 2, and 48 bags must
// hold twelve of each.
bool AreColorsBalanced(const PileLayout& layout) {
    std::array<std::ptrdiff_t, AllBagColors.size()> counts;
    std::ranges::transform(AllBagColors, counts.begin(), [&](BagColorId color) {
        return std::ranges::count(layout.Bags, color, &BagSpawnData::Color);
    });
    const auto [fewest, most] = std::ranges::minmax(counts);
    return most - fewest <= 1;
}

// A negative support means none, so a floor bag may name no other bag.
Verdict CheckFloorBag(const BagSpawnData& bag) {
    if (bag.SupportRole == BagSupportRole::Platform && bag.SupportA < 0 && bag.SupportB < 0) return {};
    return Fault("Base bag {} must be platform-supported only.", bag.Id);
}

Verdict CheckUpperBag(const PileLayout& layout, const BagSpawnData& bag) {
    // A support must have a lower id than the bag it carries. This rules out cycles and keeps the
    // index valid for the contact test below, since a bag's id is its index.
    if (bag.SupportA < 0 || bag.SupportA >= bag.Id)
        return Fault("Bag {} has an invalid first support {}.", bag.Id, bag.SupportA);
    // A missing second support passes here: it is negative, while the first is already known to be
    // zero or more.
    if (bag.SupportB >= bag.Id || bag.SupportB == bag.SupportA)
        return Fault("Bag {} has an invalid second support {}.", bag.Id, bag.SupportB);
    if (bag.SupportB < 0 && LuggageSpriteLibrary::RequiresTwoSupports(bag.PresentationOwner))
        return Fault("Bridge owner {} requires two lower contacts.", bag.Id);
    // Runs after the range checks because it uses the supports as indices. A missing second
    // support is skipped.
    for (const int support : {bag.SupportA, bag.SupportB})
        if (support >= 0 && !BagPlacement::HasSupportContact(bag, layout.Bags.at(support)))
            return Fault("Bag {} does not contact support {}.", bag.Id, support);
    return {};
}

} // namespace

Verdict PileValidation::Validate(const PileLayout* layout) {
    if (!layout) return {NullLayout};
    if (layout->Bags.size() < Generator::MinimumBagCount) return {"Layout contains too few bags."};

    int yellowRun = 0;
    for (const BagSpawnData& bag : layout->Bags) {
        // Any other colour sets the run back to zero, so Yellow, Yellow, Red, Yellow passes and a
        // third yellow in a row fails.
        yellowRun = bag.Color == BagColorId::Yellow ? yellowRun + 1 : 0;
        if (yellowRun > LongestYellowRun) return {"More than two maintenance bags are adjacent in the logical stack."};
        // A verdict is true when sound, so the negation picks out a fault.
        if (Verdict placement = CheckPlacement(*layout, bag); !placement) return placement;
    }
    if (!AreColorsBalanced(*layout)) return {"Color distribution is not balanced."};
    if (layout->Bags.size() == Generator::DefaultBagCount && !IsAuthored(*layout)) return ValidateSupportGraph(layout);
    return {};
}

// Can be called on its own, and so tests for null again. Bags on layer 0 must rest on the platform
// alone; those on every other layer need lower bags.
Verdict PileValidation::ValidateSupportGraph(const PileLayout* layout) {
    if (!layout) return {NullLayout};
    for (const BagSpawnData& bag : layout->Bags) {
        Verdict verdict = bag.Layer == PileLayout::FloorLayer ? CheckFloorBag(bag) : CheckUpperBag(*layout, bag);
        if (!verdict) return verdict;
    }
    return {};
}

} // namespace ostravel
