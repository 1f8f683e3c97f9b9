/*
 * Checks that overlapping pause tokens stop time, and sound where asked, until the last one is
 * disposed, and that the pausable clock leaves out the time spent paused.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "foundation/AdGamePause.h"
#include "foundation/FoundationTest.h"

namespace ostravel {
namespace {

using Pause = FoundationTest;

TEST_F(Pause, TimeAndAudioAreCountedApartAndATokenCountsOnce) {
    Time::SetScale(0.5f);
    AdGamePause menu(false);
    EXPECT_FALSE(AudioListener::IsPaused());
    AdGamePause advert;
    menu.Dispose();
    // If the second disposal counted, it would use up the advert's share and start time again too
    // early.
    menu.Dispose();
    EXPECT_TRUE(AdGamePause::Active() && AudioListener::IsPaused());
    EXPECT_EQ(Time::Scale(), 0);
    advert.Dispose();
    EXPECT_FALSE(AdGamePause::Active() || AudioListener::IsPaused());
    // The scale from before the pauses returns, not the usual 1.
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(Pause, ItsClockStandsStillAndGoesOnFromWhereItStood) {
    RunSeconds(1);
    AdGamePause pause;
    RunSeconds(3);
    EXPECT_NEAR(AdGamePause::UnscaledTime(), 1, 1e-4f);
    EXPECT_EQ(AdGamePause::UnscaledDeltaTime(), 0);
    pause.Dispose();
    RunSeconds(1);
    // Five seconds have run, three of them paused.
    EXPECT_NEAR(AdGamePause::UnscaledTime(), 2, 1e-4f);
}

} // namespace

} // namespace ostravel
