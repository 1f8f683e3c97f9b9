/*
 * Checks what a heap is made of and how it first appears: colours, contact boxes, materials,
 * authored layouts, HUD texts and landing sounds. Most tests launch a game and inspect it
 * directly, without gestures. The layout test instead writes altered copies of a good layout as
 * resources and loads them back, which shows the limits of what the loader accepts.
 */
#include "PilotTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/ui/TextLabel.h"
#include "foundation/text/RidazorLocalization.h"
#include "pilot/heap/LikenessAuthoredStart.h"
#include "pilot/heap/LuggageContactGeometry.h"

namespace ostravel {
namespace {

using namespace testing;
using SpawnTest = PilotTest;

TEST_F(SpawnTest, ShippedHeapHasTwelveOfEachColorAndBoxesThatFitTheModels) {
    Start();
    std::map<BagColorId, int> colors;
    std::map<std::size_t, int> boxCounts;
    for (PilotBag& bag : GetHeap().Remaining()) {
        ++colors[bag.Color];
        ++boxCounts[bag.QueryShapes.size()];
        // Bounds are aligned to the axes and grow when a bag is tilted, so each bag is turned
        // upright before its boxes are compared with its model.
        bag.Object().SetRotation({});
        EXPECT_LT(Distance(bag.DirectContactBounds().Min(), bag.VisualBounds().Min()), 0.08f) << bag.Id;
        EXPECT_LT(Distance(bag.DirectContactBounds().Max(), bag.VisualBounds().Max()), 0.08f) << bag.Id;
    }
    EXPECT_THAT(colors, Each(Pair(_, 12)));
    // The pairs are a number of boxes and the bags that have it: 40, 4 and 4 bags make up the 48.
    EXPECT_THAT(boxCounts, ElementsAre(Pair(19, 40), Pair(20, 4), Pair(27, 4)));
    EXPECT_THROW(LuggageContactGeometry::Attach(&SceneObject::Create("Bag").Add<PilotBag>(), "Trunk"),
                 std::invalid_argument);
}

TEST_F(SpawnTest, OnlyShellMaterialsDifferByColor) {
    Start();
    BagMaterials& materials = Pilot().Materials();
    const MaterialRef inset = materials.GetMaterial("ShellInset", BagColorId::Blue);
    EXPECT_EQ(inset->Name(), "Pilot ShellInsetBlue");
    // The expected blue channel is the product 0.64206, matched to within 0.00001.
    EXPECT_NEAR(inset->GetColor("_BaseColor").b, 0.82f * 0.783f, 1e-5f);
    EXPECT_NE(inset, materials.GetMaterial("ShellInset", BagColorId::Red));
    // Parts outside the shell get the very same material for either colour, not merely an equal
    // one.
    EXPECT_EQ(materials.GetMaterial("Metal", BagColorId::Blue), materials.GetMaterial("Metal", BagColorId::Red));
}

TEST_F(SpawnTest, EveryDevelopmentHeapSettlesUnderItsPlainHudAndCanBeReplaced) {
    struct Case {
        PlayMode mode;
        int count;
        const char* label;
        const char* hint;
    };
    const Case cases[] = {
        {{}, 12, "game.mode.prototype", "game.hint.select_top"},
        {{.dense48 = true}, 48, "game.mode.full", "game.hint.select_top"},
        {{.likeness = true}, 48, "game.mode.night", "game.hint.free_or_edge"},
        {{.gameFeel = true, .directTouch = false}, 48, "game.mode.night", "game.hint.drag_double_tap"},
    };
    for (const auto& [mode, count, label, hint] : cases) {
        SCOPED_TRACE(hint + std::to_string(count));
        LaunchBare(mode);
        RunUntilReady();
        EXPECT_TRUE(Pilot().Settle().SettledWell());
        const PilotHud& hud = Pilot().Context().hud;
        EXPECT_EQ(hud.CountText()->Text(), "Baggage: " + std::to_string(count));
        // The HUD already exists when the language changes, so this also checks that its labels
        // follow the preference.
        RidazorLocalization::SetPreference("ru");
        EXPECT_EQ(hud.ModeText()->Text(), RidazorLocalization::TextForLanguage(label, "ru"));
        EXPECT_EQ(hud.HintText()->Text(), RidazorLocalization::TextForLanguage(hint, "ru"));
        // English is put back because the next case reads its count text in English.
        RidazorLocalization::SetPreference("en");

        const Handle<PilotBag> old = Bag(0);
        Pilot().ResetPile();
        RunUntilReady();
        EXPECT_FALSE(old);
        EXPECT_EQ(Pilot().Bags().size(), count);
    }
}

TEST_F(SpawnTest, LayoutIsCheckedEntryByEntry) {
    using Start = LikenessAuthoredStart;
    constexpr auto BadPackage = "Invalid authored Likeness Pile 01 package";
    constexpr auto BadPose = "Invalid or duplicate authored luggage pose";
    const Start::Layout good = *Start::Load("FeelPile01");
    const auto changed = [&](auto change) {
        Start::Layout layout = good;
        change(layout[1]);
        // Entries are written back to front, so loading must restore their order: of 48 entries,
        // number 5 is written at place 42 and must be found at 5 again.
        std::ranges::reverse(layout);
        return Start::Write(layout);
    };
    // The first two texts sit just inside a limit and the next two just outside it: height 9
    // passes and 9.01 fails, a rotation scaled by 1.0009 passes and by 1.0011 fails. Giving entry
    // 1 the id 2 makes a duplicate, and id 48 is one past the last.
    const std::pair<std::string, std::string> cases[] = {
        {changed([](auto& entry) {
             entry.position = {0, 9, 0.65f};
         }),
         ""},
        {changed([](auto& entry) { entry.rotation *= 1.0009f; }), ""},
        {changed([](auto& entry) {
             entry.position = {0, 9.01f, 0.65f};
         }),
         BadPose},
        {changed([](auto& entry) { entry.rotation *= 1.0011f; }), BadPose},
        {changed([](auto& entry) { entry = {.id = 2, .scale = 2.55f}; }), BadPose},
        {changed([](auto& entry) { entry.id = 48; }), BadPose},
        {changed([](auto& entry) { entry.scale = 2.41f; }), "Authored start does not match the full model scale"},
        {R"({"schema": 1, "entries": []})", BadPackage},
        {R"({"schema": 1, "entries": 48})", BadPackage},
        {"{", BadPackage},
    };
    int number = 0;
    for (const auto& [text, message] : cases) {
        const std::string name = "Case" + std::to_string(++number);
        AddResource("Prototype3D/Layouts/" + name + ".json", text);
        // An empty message marks a layout that must load.
        if (message.empty())
            EXPECT_EQ(Start::Load(name)->at(5).position, good[5].position) << name;
        else
            EXPECT_THAT([&] { Start::Load(name); }, ThrowsMessage<InvalidOperation>(message)) << name;
    }
    // An absent layout gives an empty result, whereas a malformed one throws.
    EXPECT_FALSE(Start::Load("Absent"));
}

TEST_F(SpawnTest, ArrivalsThumpInThreeVoicesOnlyWhileTheHeapFills) {
    struct Sound final : SoundHooks {
        SceneObject* FeelAudioRoot() const override { return root; }
        bool HasFeelPalette() const override { return root != nullptr; }
        // The clip holds 44100 samples at 44100 per second, so it lasts one second and outlives
        // the 0.4 seconds of hits below.
        AudioClipRef NextLand() override { return AudioClip::Create("Land", std::vector(44100, 0.1f), 1, 44100); }
        SceneObject* root = nullptr;
    };
    const auto sound = std::make_shared<Sound>();
    Start(7, {.sound = sound});
    // The root belongs to the launched scene, so it is made after Start. Until then the palette
    // counts as missing.
    sound->root = &SceneObject::Create("Audio");
    FillSounds& sounds = Pilot().FillAudio();
    // An impact of 0.8 is too soft to be heard, while 3 is loud enough.
    sounds.FillCollision(Bag(Blue), 0.8f);
    EXPECT_EQ(sounds.FillImpactCount(), 0);
    sounds.FillCollision(Bag(Blue), 3);
    sounds.FillCollision(Bag(Green), 3);
    // The second hit comes at the same instant as the first and adds no sound.
    EXPECT_EQ(sounds.FillImpactCount(), 1);
    for (int more = 0; more < 4; ++more) {
        RunSeconds(0.1);
        sounds.FillCollision(Bag(Green), 3);
    }
    // Four more hits raise the count only from 1 to 3: three voices are then busy, and further
    // hits are dropped.
    EXPECT_EQ(sounds.FillImpactCount(), 3);

    RunUntilReady();
    const int heard = sounds.FillImpactCount();
    // More sounds than voices shows that a voice is used again once its clip has ended.
    EXPECT_GT(heard, 6);
    RunSeconds(2);
    sounds.FillCollision(Bag(Blue), 3);
    // The same impact that sounded during the fill is ignored once the heap is ready.
    EXPECT_EQ(sounds.FillImpactCount(), heard);
}

} // namespace

} // namespace ostravel
