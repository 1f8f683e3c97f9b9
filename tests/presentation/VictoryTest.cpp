/*
 * Tests the victory screen on its own, in an empty scene, with callbacks that write their names
 * into a list. Time is moved by hand: two stamps fall within the first second, buttons answer
 * after them, and decorative bags bounce for about half a minute on a stage of their own. Tests
 * read the list for order and the bags' positions for motion, and each Show adds a stage, so
 * positions are taken from the last child.
 */
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiRect.h"
#include "foundation/AdGamePause.h"
#include "foundation/FoundationHooks.h"
#include "presentation/victory/BaggageTagGraphic.h"
#include "presentation/victory/VictoryBaggageTag.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace ostravel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Victory : public EngineTest {
protected:
    void SetUp() override {
        Restart([] { Scenes::Register("Empty", [] {}); }, FoundationHooks(), "Empty");
        host = SceneObject::Create("Victory");
        overlay = host->Add<VictoryBaggageTag>();
        overlay->Initialize(SceneObject::Create("View").Add<Camera>(),
                            {.next = [this] { calls.emplace_back("next"); },
                             .stamp = [this](bool second) { calls.emplace_back(second ? "second" : "first"); },
                             .menu = [this] { calls.emplace_back("menu"); }},
                            [](std::string_view, BagColorId) { return Material::Create(Shader::StandardLit()); });
    }

    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    BaggageCelebration& Celebration() { return *host->Get<BaggageCelebration>(); }
    /// On the newest stage.
    Vec3 PlaceOf(int bag) {
        return host->Children().back()->Find(fmt::format("Decorative bag {}", bag))->LocalPosition();
    }

    Handle<SceneObject> host;
    Handle<VictoryBaggageTag> overlay;
    std::vector<std::string> calls;
};

// Follows the clock. The first stamp alone has sounded by 0.5 seconds. At 0.9 the second has too,
// yet presses are still swallowed without a callback. From 1.0 the same points call next and menu.
TEST_F(Victory, TakesEveryPressButItsButtonsWaitForTheStamps) {
    const Vec2 menu = At(0.5f, 0.07f);
    EXPECT_FALSE(overlay->PointerDown(menu));
    overlay->Show(1);
    RunSeconds(0.5);
    EXPECT_THAT(TakeCalls(), ElementsAre("first"));
    RunSeconds(0.4);
    for (const Vec2& point : {menu, overlay->ContinueScreenPoint(), At(0.5f, 0.5f)})
        EXPECT_TRUE(overlay->PointerDown(point));
    EXPECT_THAT(TakeCalls(), ElementsAre("second"));

    RunSeconds(0.1);
    overlay->PointerDown(overlay->ContinueScreenPoint());
    overlay->PointerDown(menu);
    EXPECT_THAT(TakeCalls(), ElementsAre("next", "menu"));
}

// The age takes in the whole second, so both stamps are due and must come in order, but the bags'
// motion doesn't follow a long frame in full and they stay within 0.3 of their start.
TEST_F(Victory, OneLongFrameSoundsBothBeatsAndBarelyMovesTheBags) {
    overlay->Show(1);
    const Vec3 start = PlaceOf(0);
    RunFrameOf(1);
    EXPECT_THAT(calls, ElementsAre("first", "second"));
    EXPECT_NEAR(Celebration().Age(), 1, 0.001f);
    EXPECT_LT(Distance(PlaceOf(0), start), 0.3f);
}

// Showing 2 first records where its bags start, so the tap during 1 can be recognised as a replay
// with 2. A tap one second into the replay is ignored and one at 1.3 seconds is taken, so the
// limit lies between them.
TEST_F(Victory, TapOnTheTitleReplaysItWithTheNextSeedButNotTooOften) {
    overlay->Show(2);
    const Vec3 startOfSecond = PlaceOf(0);
    overlay->Show(1);
    EXPECT_NE(PlaceOf(0), startOfSecond);
    RunSeconds(2);
    calls.clear();

    const Vec2 title = At(0.5f, 0.81f);
    overlay->PointerDown(title);
    EXPECT_EQ(PlaceOf(0), startOfSecond);
    RunSeconds(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("first", "second"));
    overlay->PointerDown(title);
    RunSeconds(0.3);
    EXPECT_THAT(calls, IsEmpty());
    overlay->PointerDown(title);
    EXPECT_EQ(Celebration().Age(), 0);
}

TEST_F(Victory, StandsStillDuringAPause) {
    overlay->Show(1);
    RunSeconds(0.2);
    const Vec3 place = PlaceOf(0);
    // Holds the pause until the end of the test by staying in scope. Two seconds pass, though the
    // first stamp needs less than half a second of play.
    const AdGamePause pause;
    RunSeconds(2);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(PlaceOf(0), place);
}

TEST_F(Victory, BagsBounceInsideThePictureForHalfAMinuteAndThenTheStageGoes) {
    overlay->Show(1);
    // Bags come in from beyond both sides, which is why the bound of 4 is tested only after three
    // seconds.
    EXPECT_GT(PlaceOf(0).x, 4.5f);
    EXPECT_LT(PlaceOf(1).x, -4.5f);
    RunSeconds(3);
    while (Celebration().Age() < 29.5f) {
        ASSERT_EQ(Celebration().ActiveCount(), 32);
        for (int bag = 0; bag < 32; ++bag) {
            ASSERT_LT(std::abs(PlaceOf(bag).x), 4);
            ASSERT_GT(PlaceOf(bag).y, -8.51f);
        }
        RunFrames(7);
    }
    // Counts active echoes alone, since inactive objects of that name may also hang from the
    // stage.
    const auto echoes = std::ranges::count_if(host->Children().back()->Children(), [](const SceneObject* object) {
        return object->Name() == "Short fading baggage echo" && object->IsActiveSelf();
    });
    EXPECT_EQ(echoes, 8);

    // The stage goes but the overlay stays, so the player can still press its buttons.
    EXPECT_TRUE(RunUntil([this] { return !overlay->CascadePlaying(); }, 10));
    EXPECT_FALSE(host->Find("Isolated decorative stage"));
    EXPECT_TRUE(overlay->Visible());
}

TEST_F(Victory, PaperTagCastsItsShadowAndHangsFromItsString) {
    auto& tag = SceneObject::Create("Tag").Add<BaggageTagGraphic>();
    tag.GetRect().Pin({0.5f, 0.5f}, {780, 1000});
    const Rect extent = tag.CurrentMesh().Extent();
    // The tag itself spans -390 to 390 across and -500 to 500 up. The shadow adds 18 below and 12
    // on the right, and the string reaches about 122 above the top.
    EXPECT_EQ(extent.Min(), Vec2(-390, -518));
    EXPECT_EQ(extent.XMax(), 402);
    EXPECT_NEAR(extent.YMax(), 622, 3);
}

} // namespace

} // namespace ostravel
