/*
 * Drives the tour window by pointer presses on an otherwise empty scene and checks its step, its
 * texts and where its card and line are drawn. The window's two callbacks lead straight back into
 * the window, so a press changes the step without a game around it. A test shows the window for
 * some heap state, presses screen points, then reads back what is displayed.
 */
#include "engine/host/Screen.h"
#include "foundation/text/RidazorLocalization.h"
#include "menus/MenuTest.h"
#include "menus/tour/RidazorTourWindow.h"

namespace ostravel {
namespace {

using HeapState = RidazorTourWindow::HeapState;

class Tour : public MenuTest {
protected:
    void SetUp() override {
        LaunchEmpty();
        tour.emplace(
            GameCanvas(), [this] { tour->Next(); }, [this] { tour->Close(); });
        tour->SetSafeArea({0, 0.05f, 1, 0.9f});
    }

    void PressAt(Vec2 point) { tour->PointerDown(point, Screen::Size()); }
    void ShowStep(int step, const HeapState& heap) {
        tour->Show(heap);
        // The point is asked for anew before each press, so the loop follows the button should a
        // card move it.
        for (int i = 0; i < step; ++i) PressAt(tour->NextScreenPoint(Screen::Size()));
    }

    std::optional<RidazorTourWindow> tour;
};

TEST_F(Tour, OnlyItsButtonsAnswerAndItKeepsItsStepInAnotherLanguage) {
    tour->Show({});
    PressAt(At(0.5f, 0.7f));
    PressAt(At(0.5f, 0.1f));
    // Steps count from 0: two presses lead to step 2, read below as "3 / 4". Had either stray
    // press above counted, that number would differ.
    for (int i = 0; i < 2; ++i) PressAt(PointOn(Reading("Next")->Object()));
    EXPECT_TRUE(tour->UsesIllustration());

    RidazorLocalization::SetPreference("ru");
    EXPECT_TRUE(Reading("3 / 4") && Reading("Коснись дважды"));
    PressAt(PointOn(Reading("Далее")->Object()));
    PressAt(PointOn(Reading("Играть")->Object()));
    EXPECT_EQ(tour->Step(), 3);
    PressAt(tour->CloseScreenPoint(Screen::Size()));
    EXPECT_FALSE(tour->Visible());
}

TEST_F(Tour, LastCardTellsOfTheHeapAsItStands) {
    // Several flags may be set at once, and the cases fix which wins: an empty heap over a
    // repaired lane, a repaired lane over remaining yellow bags.
    const std::pair<HeapState, std::string_view> cases[]{
        {{.isEmpty = true, .yellowRepaired = true}, "tutorial.finished"},
        {{.yellowRepaired = true, .yellowRemaining = true}, "tutorial.yellow_repaired"},
        {{.yellowRemaining = true}, "tutorial.repair_optional"},
        {{}, "tutorial.no_yellow"},
    };
    for (const auto& [heap, key] : cases) {
        ShowStep(3, heap);
        EXPECT_EQ(tour->BodyText(), RidazorLocalization::Text(key));
    }
}

TEST_F(Tour, CardKeepsClearOfTheBagThatItPointsAt) {
    for (const Vec2& bag : {Vec2(0.05f, 0.2f), Vec2(0.6f, 0.6f)}) {
        ShowStep(2, {.hasRealExample = true, .exampleScreen = bag});
        const Rect card = Showing("Tour card")->Get<UiRect>()->ScreenRect();
        EXPECT_FALSE(card.Contains(bag * Screen::Size()) || tour->UsesIllustration());

        Graphic& pointer = *Showing("Existing free bag annotation")->Get<Graphic>();
        const auto& line = pointer.CurrentMesh().vertices;
        // Vertices 0 and 1 span one end of the line, 2 and 3 the other, so their midpoints are its
        // ends.
        const Vec2 from = pointer.GetRect().LocalToScreen((line[0].position + line[1].position) / 2.0f);
        const Vec2 to = pointer.GetRect().LocalToScreen((line[2].position + line[3].position) / 2.0f);
        // The start keeps away from the screen's side: for the bag at 0.05 it is 0.17 * 1080 =
        // 183.6 pixels, for the one at 0.6 it is 648.
        EXPECT_LT(Distance(from, Vec2(std::max(bag.x, 0.17f) * 1080, bag.y > 0.5f ? card.YMax() : card.y)), 0.1f);
        EXPECT_LT(Distance(to, bag * Screen::Size()), 0.1f);
    }
}

} // namespace

} // namespace ostravel
