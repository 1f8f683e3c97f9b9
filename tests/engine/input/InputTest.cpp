/*
 * Feeds in raw mouse and touch reports, runs frames, and checks what the game then sees of them.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace ostravel {
namespace {

using PointerInput = EngineTest;

TEST_F(PointerInput, TwoClicksWithinOneFrameBothCountEachAtItsOwnPlace) {
    for (const Vec2& place : {Vec2(10, 10), Vec2(500, 20)}) {
        Input::ReportMouse(Input::Phase::Down, place);
        Input::ReportMouse(Input::Phase::Up, place);
    }
    // Both clicks were reported before the first frame, yet each gets a frame of its own, pressed
    // and released at once and thus never held.
    for (const float x : {10.0f, 500.0f}) {
        RunFrame();
        const PointerState& pointer = Input::Pointer();
        EXPECT_TRUE(pointer.pressedThisFrame && pointer.releasedThisFrame && !pointer.held);
        EXPECT_EQ(pointer.position.x, x);
    }
    RunFrame();
    EXPECT_FALSE(Input::Pointer().pressedThisFrame || Input::Pointer().releasedThisFrame);
}

TEST_F(PointerInput, ASecondFingerNeverTakesOverAndACancelIsNoRelease) {
    Input::ReportTouch(7, Input::Phase::Down, {1, 1});
    Input::ReportTouch(3, Input::Phase::Down, {2, 2});
    RunFrame();
    // The first finger down leads, although the other has the lower id.
    EXPECT_EQ(Input::PrimaryTouch()->id, 7);
    Input::ReportTouch(7, Input::Phase::Cancel, {1, 1});
    RunFrame();
    EXPECT_TRUE(Input::PrimaryTouch()->cancelled);
    EXPECT_FALSE(Input::Pointer().releasedThisFrame || Input::Pointer().held);
    RunFrame();
    // Finger 3 is still down, but does not become the primary touch once finger 7 is gone.
    EXPECT_EQ(Input::Touches().size(), 1U);
    EXPECT_EQ(Input::PrimaryTouch(), nullptr);
}

} // namespace

} // namespace ostravel
