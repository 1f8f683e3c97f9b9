/*
 * Checks which object a mouse or finger reaches and what that object is told. Input is reported to
 * the engine and handled as frames run; a listener writes its events down as words, so that their
 * exact order can be compared. Button and Gui are tested through the same input, by what they show
 * and how often they are clicked.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "support/CanvasTest.h"

namespace ostravel {
namespace {

using Phase = Input::Phase;

/// Notes the events of its object.
struct Diary final : Component, PointerListener {
    // Empties the diary as well, so each check sees only what came since the last one.
    std::string Take() { return std::exchange(entries, {}); }

    void OnPointerEnter(const PointerEvent&) override { entries += "enter "; }
    void OnPointerExit(const PointerEvent&) override { entries += "exit "; }
    void OnPointerDown(const PointerEvent& event) override { entries += fmt::format("down({}) ", event.position.x); }
    void OnPointerDrag(const PointerEvent& event) override { entries += fmt::format("drag({}) ", event.position.x); }
    void OnPointerUp(const PointerEvent&) override { entries += "up "; }
    void OnPointerClick(const PointerEvent&) override { entries += "click "; }

    std::string entries;
};

class CanvasPointer : public CanvasTest {
protected:
    static constexpr Vec2 Inside{100, 100}, Outside{900, 100};

    /// Over the left half.
    static Image& Target(SceneObject& parent) {
        Image& image = Place<Image>(parent, {0, 0}, {0.5f, 1});
        image.SetTakesHits(true);
        return image;
    }
    static Diary& Listener(SceneObject& parent) { return Target(parent).Object().Add<Diary>(); }
};

TEST_F(CanvasPointer, ClickNeedsItsPressAndItsReleaseOnTheSameObject) {
    Diary& diary = Listener(Root());
    Tap(Inside);
    EXPECT_EQ(diary.Take(), "enter down(100) up click exit ");

    Press(Inside);
    MoveTo({101, 100});
    // The pressed object goes on getting drags after the pointer has left it, and the up as well,
    // but no click.
    MoveTo(Outside);
    Release();
    EXPECT_EQ(diary.Take(), "enter down(100) drag(101) exit drag(900) up ");

    Press(Outside);
    MoveTo(Inside);
    Release();
    EXPECT_EQ(diary.Take(), "enter exit ");
}

TEST_F(CanvasPointer, MouseClickShorterThanAFrameCounts) {
    Diary& diary = Listener(Root());
    Input::ReportMouse(Phase::Down, Inside);
    // Both reports arrive before any frame runs; the press must not be lost, and the move to x 102
    // is told as a drag before the up.
    Input::ReportMouse(Phase::Up, {102, 100});
    RunFrames(2);
    EXPECT_EQ(diary.Take(), "enter down(100) drag(102) up click ");
}

TEST_F(CanvasPointer, FingersAreFollowedApartAndACancelledOneDoesNotClick) {
    Diary& left = Listener(Root());
    Diary& right = Listener(Root());
    right.Object().Get<UiRect>()->SetAnchors({0.5f, 0}, {1, 1});
    Input::ReportTouch(1, Phase::Down, Inside);
    Input::ReportTouch(2, Phase::Down, Outside);
    RunFrame();
    Input::ReportTouch(1, Phase::Cancel, Inside);
    Input::ReportTouch(2, Phase::Up, Outside);
    RunFrame();
    EXPECT_EQ(left.Take(), "enter down(100) up exit ");
    EXPECT_EQ(right.Take(), "enter down(900) up click exit ");
}

TEST_F(CanvasPointer, TopmostHitBlocksAndBubblesUp) {
    Diary& below = Listener(Root());
    Image& cover = Target(Root());
    Tap(Inside);
    EXPECT_EQ(below.Take(), "");

    // The cover has no listener, so its hit goes up to its new parent. The full-size image added
    // next lies on top but was not set to take hits, so it blocks nothing.
    cover.Object().SetParent(&below.Object());
    Place<Image>(Root(), {0, 0}, {1, 1});
    Tap(Inside);
    EXPECT_THAT(below.Take(), testing::HasSubstr("click"));
}

TEST_F(CanvasPointer, HighestLiveCanvasThatTakesThePointerComesFirst) {
    Canvas& upper = AddCanvas({.sortingOrder = 2, .takesPointer = true});
    const Image& top = Target(upper.Object());
    const Image& middle = Target(AddCanvas({.sortingOrder = 1, .takesPointer = true}).Object());
    // Highest of all, but it does not take the pointer and is passed over.
    Target(AddCanvas({.sortingOrder = 3}).Object());
    EXPECT_EQ(Canvas::HitTest(Inside), &top);
    upper.SetEnabled(false);
    EXPECT_EQ(Canvas::HitTest(Inside), &middle);
}

TEST_F(CanvasPointer, WindowThatGoesAwayUnderTheFingerHearsNoMoreAndPassesNothingOn) {
    Diary& below = Listener(Root());
    Diary& hidden = Listener(Root());
    Press(Inside);
    hidden.Object().SetActive(false);
    Release();
    EXPECT_EQ(hidden.Take(), "enter down(100) ");

    Diary& destroyed = Listener(Root());
    Press(Inside);
    destroyed.Object().Destroy();
    RunFrame();
    Release();
    // The destroyed listener must not be touched any more, so only the one below is read; it was
    // never pressed, so neither release may click it.
    EXPECT_THAT(below.Take(), testing::Not(testing::HasSubstr("click")));
}

TEST_F(CanvasPointer, ButtonFadesBetweenItsTintsEvenInAPausedGame) {
    constexpr ButtonTints Tints{.pressed = {0.5f, 0.5f, 0.5f}, .disabled = {1, 1, 1, 0.2f}, .fadeSeconds = 0.1f};
    int clicks = 0;
    Image& face = Place<Image>(Root(), {0, 0}, {0.5f, 1});
    Button& button = face.Object().Add<Button>([&] { ++clicks; }, Tints);
    Time::SetScale(0);
    Press(Inside);
    RunFrames(2);
    // Halfway through the fade from 1 to 0.5 the tint is 0.75, though game time stands still.
    EXPECT_THAT(face.Tint(), IsColor({0.75f, 0.75f, 0.75f}));
    Release();
    RunSeconds(0.2);
    EXPECT_EQ(face.Tint(), Color::White);
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Tap(Inside);
    RunSeconds(0.2);
    EXPECT_EQ(face.Tint(), Tints.disabled);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasPointer, GuiShowsWhatItsLastPassAskedForAndCountsFromTheTop) {
    int clicks = 0;
    const Gui& gui = SceneObject::Create("Hud").Add<Gui>([&](Gui& pass) {
        if (clicks == 0 && pass.Button({0, 0, 200, 100}, "New pile", {})) ++clicks;
        pass.Label({300, 50, 200, 100}, "48", {});
    });
    // Pointer positions count from the bottom and Gui rectangles from the top, so y 50 misses a
    // button that covers 2300 to 2400. The next press starts beside the button, so releasing over
    // it is no click either.
    Tap({100, 50});
    Press({500, 2350});
    MoveTo({100, 2350});
    Release();
    EXPECT_THAT(gui.ShownTexts(), testing::ElementsAre("New pile", "48"));

    Tap({100, 2350});
    RunFrame();
    EXPECT_THAT(gui.ShownTexts(), testing::ElementsAre("48"));
    // The button is no longer asked for, so the first widget stands at the label's place, 2400 -
    // 50 - 100 = 2250, and the spare one is kept but inactive.
    const auto widgets = gui.Object().GetAllInTree<Image>();
    EXPECT_THAT(widgets[0]->GetRect().ScreenRect(), IsRect({300, 2250, 200, 100}));
    EXPECT_FALSE(widgets[1]->Object().IsActiveSelf());
}

} // namespace

} // namespace ostravel
