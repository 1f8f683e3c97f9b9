/*
 * Checks where the screen lies within a window and how the desktop phone answers for adverts.
 */
#include "engine/host/DesktopPhone.h"
#include "engine/host/Window.h"

#include <gtest/gtest.h>

namespace ostravel {
namespace {

TEST(Window, TheScreenKeepsItsShapeInTheMiddle) {
    EXPECT_EQ(Window::ScreenAreaIn({405, 900}), (Rect{0, 0, 405, 900}));
    // The shape is 405:900, or 0.45: 1080 * 0.45 = 486 wide, with (1920 - 486) / 2 = 717 left on
    // each side.
    EXPECT_EQ(Window::ScreenAreaIn({1920, 1080}), (Rect{717, 0, 486, 1080}));
    EXPECT_EQ(Window::ScreenAreaIn({450, 1200}), (Rect{0, 100, 450, 1000}));
}

TEST(DesktopPhone, EveryAdvertFailsOnceUnlessItWasStopped) {
    DesktopPhone phone("unused");
    phone.LaunchAdvert("first", "unit");
    EXPECT_EQ(phone.PollAdvert(), "first|failed");
    // Polling takes the answer away, so it comes once.
    EXPECT_EQ(phone.PollAdvert(), "");
    phone.LaunchAdvert("second", "unit");
    phone.StopAllAdverts();
    EXPECT_EQ(phone.PollAdvert(), "");
}

} // namespace

} // namespace ostravel
