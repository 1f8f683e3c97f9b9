/*
 * Checks that appearance, volume and advertising choices survive a restart and that bad stored
 * values do no harm. The tests write raw values under the stored keys, read them back through the
 * typed classes and count the announcements. A relaunch separates what was really saved from what
 * was only held in memory.
 */
#include "engine/storage/Preferences.h"

#include "foundation/FoundationTest.h"
#include "foundation/preferences/AdvertisingConsent.h"
#include "foundation/preferences/RidazorAppearancePreferences.h"
#include "foundation/preferences/RidazorAudioPreferences.h"
#include "foundation/preferences/RidazorEffectGain.h"

namespace ostravel {
namespace {

using Choices = FoundationTest;
using Appearance = RidazorAppearancePreferences;

// Written out here so that renaming the stored key, which would lose the consent players have
// given, fails a test.
constexpr auto ConsentKey = "Velloran.AdvertisingConsent.v1";

TEST_F(Choices, WildValuesAreCleanedAndOnlyRealChangesAreSavedAndAnnounced) {
    int changes = 0;
    const auto subscription = Appearance::Changed.Subscribe([&] { ++changes; });
    Preferences::SetInt("Ridazor.Appearance.Theme", 7);
    Preferences::SetInt("Ridazor.Appearance.RainStage", 9);
    EXPECT_EQ(Appearance::Theme(), RidazorTheme::Iceland);
    Appearance::SetRainStage(5);
    // A value that is not a number is ignored; the volume still reads 0.35 after the relaunch
    // below.
    Appearance::SetRainVolume(std::nanf(""));
    EXPECT_EQ(changes, 0);
    Appearance::SetTheme(RidazorTheme::Iceland); // differs from what is stored
    Appearance::SetThunderVolume(1.7f);
    EXPECT_EQ(changes, 2);
    Relaunch();
    EXPECT_EQ(Appearance::ThunderVolume(), 1);
    EXPECT_EQ(Appearance::RainVolume(), 0.35f);
}

TEST_F(Choices, AnEffectFollowsTheEffectsVolume) {
    AudioSource& source = SceneObject::Create("effect").Add<AudioSource>();
    source.SetVolume(0.8f);
    RidazorAudioPreferences::SetEffectsVolume(0.5f);
    RidazorEffectGain& gain = RidazorEffectGain::Attach(source);
    EXPECT_FLOAT_EQ(source.Volume(), 0.4f);
    // The source's volume at the time of attaching, 0.8, was taken as its own gain, giving 0.8 *
    // 0.5 = 0.4. The new gain of 1.4 is held to 1, so a quarter of it is 0.25 and not 0.35.
    gain.SetAuthoredGain(1.4f);
    RidazorAudioPreferences::SetEffectsVolume(0.25f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.25f);
}

TEST_F(Choices, ConsentSurvivesARestartAndItsWithdrawalStopsTheAdverts) {
    AdvertisingConsent::Grant();
    EXPECT_THAT(
        Preferences::GetString(ConsentKey),
        testing::MatchesRegex(R"(\{"version":"2026-10-05\.1","grantedAtUtc":"[-0-9]{10}T[:0-9]{8}\.[0-9]{7}Z"\})"));
    Relaunch();
    EXPECT_TRUE(AdvertisingConsent::IsGranted());
    // Cleared after the relaunch, so that the count holds nothing but what the withdrawal causes.
    GetPhone().advertStops = 0;
    AdvertisingConsent::Revoke();
    EXPECT_EQ(GetPhone().advertStops, 1);
    Relaunch();
    EXPECT_FALSE(AdvertisingConsent::IsGranted());
}

TEST_F(Choices, OnlyAUtcRecordOfThePresentTextIsConsent) {
    // Fractions of a second may be absent. Another version, an offset in place of Z, a day the
    // calendar lacks, a time that is no string and text that is no JSON all count as no consent,
    // without an exception.
    const std::pair<const char*, bool> cases[] = {
        {R"({"version":"2026-10-05.1","grantedAtUtc":"2026-10-06T08:00:00Z"})", true},
        {R"({"version":"2026-10-05.2","grantedAtUtc":"2026-10-06T08:00:00Z"})", false},
        {R"({"version":"2026-10-05.1","grantedAtUtc":"2026-10-06T08:00:00+03:00"})", false},
        {R"({"version":"2026-10-05.1","grantedAtUtc":"2026-02-30T08:00:00Z"})", false},
        {R"({"version":"2026-10-05.1","grantedAtUtc":5})", false},
        {"yes", false},
    };
    for (const auto& [stored, granted] : cases) {
        Preferences::SetString(ConsentKey, stored);
        // Reads the stored record again without a relaunch. The valid record comes first, so the
        // next one also shows that consent already held is taken back.
        AdvertisingConsent::OnStart();
        EXPECT_EQ(AdvertisingConsent::IsGranted(), granted) << stored;
    }
}

} // namespace

} // namespace ostravel
