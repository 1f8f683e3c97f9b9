/*
 * Checks that the pile generator gives valid and repeatable layouts, and that the validator names
 * the fault in spoiled ones. Most tests generate a layout from a seed and pass it to the
 * validator, whose empty error text means that the pile is sound. Others pin the random numbers,
 * template anchors and support geometry on which the layouts rest. The authored layouts come from
 * packaged files, which some tests hide or edit first.
 */
#include "PrototypeTest.h"
#include "engine/core/SubtractiveRandom.h"
#include "prototype2d/layout/BagPlacement.h"
#include "prototype2d/layout/PileValidation.h"
#include "prototype2d/layout/PressureTemplates.h"

namespace ostravel {
namespace {

using Generator = PileLayoutGenerator;
using PileLayouts = PrototypeTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;
using enum BagColorId;

std::string FaultOf(const PileLayout& layout) {
    return PileValidation::Validate(&layout).error;
}

template <class T>
std::vector<T> FirstEight(const PileLayout& layout, T BagSpawnData::*field) {
    // Reads through at(), so a layout with fewer than eight bags throws instead of reading past
    // the end.
    std::vector<T> values;
    values.reserve(8);
    for (int i = 0; i < 8; ++i) values.push_back(layout.Bags.at(i).*field);
    return values;
}

TEST_F(PileLayouts, TenThousandSeedsAllValidate) {
    constexpr int Least = std::numeric_limits<int>::min(), Most = std::numeric_limits<int>::max();
    // The extreme seeds would overflow plain signed arithmetic, so they show that seeds are mixed
    // with wrapping. The two authored seeds are added by name.
    std::vector seeds{Least, Least + 1, Most, Generator::AuthoredPile01Seed, Generator::HeroCompositionSeed};
    for (int seed = -1000; seed < 9000; ++seed) seeds.push_back(seed);
    for (const int seed : seeds) {
        const PileLayout layout = Generator::Generate(seed);
        ASSERT_EQ(FaultOf(layout), "") << seed;
        ASSERT_NE(layout.Bags.back().Color, Yellow) << seed;
    }
}

TEST_F(PileLayouts, PilesAlsoFitThePlatformOfShapes) {
    Resources::Hide("ProductionArt/");
    for (int seed = 0; seed < 100; ++seed) ASSERT_EQ(FaultOf(Generator::Generate(seed)), "") << seed;
}

TEST_F(PileLayouts, ASeedAlwaysGivesTheSamePile) {
    using enum PilePressureTemplate;
    // These pairs are fixed results: a change to how a seed picks its template would give players
    // other piles for the same seed.
    for (const auto& [seed, form] : {std::pair(0, WideCompressed),
                                     {1, CenterPressure},
                                     {16, AsymmetricRest},
                                     {-1, WideCompressed},
                                     {58402, WideCompressed}})
        EXPECT_EQ(Generator::Generate(seed).PressureTemplate, form) << seed;

    const PileLayout layout = Generator::Generate(1);
    EXPECT_THAT(FirstEight(layout, &BagSpawnData::Color),
                ElementsAre(Green, Yellow, Red, Blue, Yellow, Blue, Green, Red));
    // Compares whole layouts, so the generator must carry nothing over from one call to the next.
    EXPECT_EQ(layout, Generator::Generate(1));
}

TEST_F(PileLayouts, JitterComesFromASeedThatWraps) {
    SubtractiveRandom one(1);
    for (const double sample : {0.24866858415709278, 0.11074397718102856, 0.46701067987224587})
        EXPECT_DOUBLE_EQ(one.NextDouble(), sample);
    EXPECT_DOUBLE_EQ(SubtractiveRandom(0).NextDouble(), 0.7262432699679598);

    // The jitter seed is seed * 486187739 + 104729, wrapped to 32 bits. Seed 5 gives 2431043424,
    // which is past the largest int and wraps to -1863923872.
    for (const auto& [seed, jitterSeed] : {std::pair(0, 104729), {1, 486292468}, {-1, -486083010}, {5, -1863923872}}) {
        const PileLayout layout = Generator::Generate(seed);
        const PressureTemplateSlot& slot = layout.TemplateSlots[0];
        SubtractiveRandom random(jitterSeed);
        // The draws must come in this order: x, y, size, rotation. Swapping two would move every
        // later value. Each draw is spread evenly around the slot: 0.14 either way in x, 0.1 in y,
        // 4 percent in size and 5 in rotation.
        EXPECT_NEAR(layout.Bags[0].Position.x, slot.Anchor.x - 0.14 + 0.28 * random.NextDouble(), 1e-5) << seed;
        EXPECT_NEAR(layout.Bags[0].Position.y, slot.Anchor.y - 0.1 + 0.2 * random.NextDouble(), 1e-5);
        EXPECT_NEAR(layout.Bags[0].Size.x, slot.Scale * (0.96 + 0.08 * random.NextDouble()), 1e-5);
        EXPECT_NEAR(layout.Bags[0].Rotation, slot.Rotation - 5 + 10 * random.NextDouble(), 1e-5);
    }
}

TEST_F(PileLayouts, TemplatesAreDrawnIntoThePlatformAndVaryByLobe) {
    const auto& canonical = PressureTemplates::Get(PilePressureTemplate::CenterPressure);
    EXPECT_THAT(canonical[4].Anchor, IsCloseTo(Vec2(-0.0995f, -2.5f)));
    EXPECT_THAT(canonical[0].Anchor, IsCloseTo(Vec2(-1.252f, -2)));
    EXPECT_THAT(canonical[29].Anchor, IsCloseTo(Vec2(0.311f, -6.332f)));

    const auto& wide = PressureTemplates::Get(PilePressureTemplate::WideCompressed);
    const auto& leaning = PressureTemplates::Get(PilePressureTemplate::AsymmetricRest);
    EXPECT_THAT((std::array{wide[4].Rotation, wide[5].Rotation}), ElementsAre(-6.5f, 10.5f));
    EXPECT_FLOAT_EQ(wide[44].Scale, 2.4f * 0.94f);
    EXPECT_FLOAT_EQ(leaning[5].Anchor.y, -2.97f);
    EXPECT_FLOAT_EQ(leaning[46].Scale, 2.4f);
}

TEST_F(PileLayouts, ABagThatMissesASupportIsPulledBackWithinItsJitter) {
    const std::array earlier{Case(0, {-1, -5}), Case(1, {0, -5})};
    const PressureTemplateSlot slot{.Id = 2, .Anchor = {0.6f, -4}};
    BagSpawnData bag = Case(2, {0.55f, -3.9f});
    bag.SupportA = 0;
    bag.SupportB = 1;
    // The bag already touches both supports, so it must come back unchanged in every field.
    EXPECT_EQ(Generator::ProjectIntoSupportBand(bag, slot, earlier), bag);

    // Now the bag is 0.74 + 1 = 1.74 from support 0, beyond the sideways reach of 1.64. The pull
    // ends at the edge of the jitter range, 0.6 - 0.14 = 0.46, which is 1.46 away and touches
    // again. The height returns to that of the anchor.
    bag.Position.x = 0.74f;
    ASSERT_FALSE(BagPlacement::HasSupportContact(bag, earlier[0]));
    const BagSpawnData pulled = Generator::ProjectIntoSupportBand(bag, slot, earlier);
    EXPECT_THAT(pulled.Position, IsCloseTo(Vec2(0.46f, -4)));
    EXPECT_TRUE(BagPlacement::HasSupportContact(pulled, earlier[0]));
}

TEST_F(PileLayouts, OtherCountsLieInARing) {
    EXPECT_THAT([] { Generator::Generate(1, 7); },
                ThrowsMessage<std::out_of_range>(HasSubstr("A pile needs at least eight bags.")));
    EXPECT_THAT(FirstEight(Generator::Generate(3, 8), &BagSpawnData::Layer), ElementsAre(0, 0, 1, 2, 2, 3, 4, 4));

    // With the layout files hidden, an authored seed still works for 49 bags, so another count
    // must not lead to the file.
    Resources::Hide("Layouts/");
    EXPECT_EQ(Generator::Generate(Generator::AuthoredPile01Seed, 49).Bags.size(), 49U);
    for (int count = 8; count < 48; ++count) {
        const PileLayout ring = Generator::Generate(count * 7, count);
        EXPECT_EQ(FaultOf(ring), "") << count;
        EXPECT_NE(ring.Bags.back().Color, Yellow) << count;
    }
}

TEST_F(PileLayouts, FaultsOfAnAuthoredLayoutAreNamed) {
    const auto load = [] { Generator::Generate(Generator::HeroCompositionSeed); };
    const struct {
        const char *from, *to, *message;
    } cases[] = {
        {"\"bags\"", "\"luggage\"", "Canonical hero layout JSON is invalid."},
        {"48331", "5", "Canonical hero layout seed 5 does not match requested seed 48331."},
        {"[", "[{},", "Canonical hero layout must contain exactly 48 bags."},
        {"\"id\": 3,", "\"id\": 4,", "Canonical hero layout bag id 4 does not match slot 3."},
        {"\"owner\"", "\"color\": \"Purple\", \"owner\"", "Canonical hero layout bag 0 has unknown color 'Purple'."},
        {"LF09", "lf09", "Canonical hero layout bag 0 has unknown owner 'lf09'."},
    };
    // Each edit has to start from the untouched file. If the first one stayed in place, its broken
    // key would hide all later faults. The messages are compared whole.
    for (const auto& [from, to, message] : cases) {
        PackageEdited(Generator::HeroCompositionResourcePath, from, to);
        EXPECT_THAT(load, ThrowsMessage<InvalidOperation>(StrEq(message)));
    }
}

TEST_F(PileLayouts, ValidationReportsTheFirstFault) {
    using Bags = std::vector<BagSpawnData>;
    // Each spoiler makes its fault the first one found, even where it causes others. In the second
    // case the yellows of seed 1 run from bag 1 to bag 4, which also upsets the colour balance,
    // but the run is reported first. Bag 30 already has 2 as its second support, so setting the
    // first to 2 makes a duplicate. A support also has to differ from the bag itself.
    const struct {
        int seed;
        void (*spoil)(Bags&);
        const char* message;
    } cases[] = {
        {1, [](Bags& bags) { bags.resize(7); }, "Layout contains too few bags."},
        {1, [](Bags& bags) { bags[2].Color = bags[3].Color = Yellow; },
         "More than two maintenance bags are adjacent in the logical stack."},
        {1, [](Bags& bags) { bags[0].Color = Blue; }, "Color distribution is not balanced."},
        {1, [](Bags& bags) { bags[5].Position.y = -9; }, "Bag 5 extends outside the deep-platform safe envelope."},
        {1, [](Bags& bags) { bags[3].SupportRole = BagSupportRole::SingleContact; },
         "Base bag 3 must be platform-supported only."},
        {1, [](Bags& bags) { bags[30].SupportA = -1; }, "Bag 30 has an invalid first support -1."},
        {1, [](Bags& bags) { bags[30].SupportB = 30; }, "Bag 30 has an invalid second support 30."},
        {1, [](Bags& bags) { bags[30].SupportA = 2; }, "Bag 30 has an invalid second support 2."},
        {1, [](Bags& bags) { bags[30].SupportB = 29; }, "Bag 30 does not contact support 29."},
        {1,
         [](Bags& bags) {
             // This owner needs two supports, so removing the second is a fault here although
             // other bags may rest on one.
             bags[32].SetOwner(LuggagePresentationOwner::PPA06);
             bags[32].SupportB = -1;
         },
         "Bridge owner 32 requires two lower contacts."},
        {48331, [](Bags& bags) { bags[47].Position.y = -8.3f; },
         "Hero bag 47 has no valid owner-specific bowl contact."},
        {48331,
         [](Bags& bags) {
             bags[47].Position = {3.5f, -4.35f};
         },
         "Bag 47 extends outside the target portrait frame."},
        {58401, [](Bags& bags) { bags[5].Position.y = -9; }, ""},
    };
    for (const auto& [seed, spoil, message] : cases) {
        const PileLayout sound = Generator::Generate(seed);
        Bags bags = sound.Bags;
        spoil(bags);
        // The seed goes back in with the spoiled bags because it selects the rules. Moving bag 5
        // to -9 is a fault for seed 1 but not for seed 58401.
        EXPECT_EQ(FaultOf({seed, bags, sound.PressureTemplate, sound.TemplateSlots}), message);
    }
    EXPECT_EQ(PileValidation::Validate(nullptr).error, "Layout is null.");
}

TEST_F(PileLayouts, SupportNeedsSidewaysOverlapButAllowsAGapBelow) {
    const auto touches = [](Vec2 offset) { return BagPlacement::HasSupportContact(Case(1, offset), Case(0, {})); };
    // Sideways the bags must overlap by 0.08, so contact ends at an offset of 1.72 - 0.08 = 1.64.
    // Upward a gap of up to about 0.22 still counts as contact.
    constexpr float Width = 1.72f; // with the margins
    EXPECT_TRUE(touches({Width - 0.081f, 0}));
    EXPECT_FALSE(touches({Width - 0.079f, 0}));
    EXPECT_TRUE(touches({0, Width + 0.21f}));
    EXPECT_FALSE(touches({0, Width + 0.23f}));
}

} // namespace

} // namespace ostravel
