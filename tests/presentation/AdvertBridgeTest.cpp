/*
 * Follows a rewarded advert from loading to its events over a simulated phone. The fixture writes
 * the advert's three signals into one list of strings, so a test can check what was heard and in
 * which order. Launches and stops are read from the phone, and its queued events reach the advert
 * only when Poll is called. Consent has to be granted before the advert can load.
 */
#include "app/Wiring.h"
#include "engine/scene/Scenes.h"
#include "foundation/preferences/AdvertisingConsent.h"
#include "foundation/text/RidazorLocalization.h"
#include "presentation/adverts/YandexYellowRewardedAd.h"
#include "presentation/adverts/YellowRewardedAdAndroid.h"
#include "support/EngineTest.h"

namespace ostravel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdvertBridge : public EngineTest {
protected:
    void SetUp() override {
        Restart([] { Scenes::Register("Empty", [] {}); }, GameHooks({}), "Empty");
        AdvertisingConsent::Grant();
        advert.emplace();
        listeners.push_back(advert->Rewarded.Subscribe([this] { events.emplace_back("rewarded"); }));
        listeners.push_back(advert->Closed.Subscribe([this] { events.emplace_back("closed"); }));
        // A failure is recorded by its own message, the other two signals by a fixed word.
        listeners.push_back(advert->Failed.Subscribe([this](const std::string& why) { events.push_back(why); }));
    }
    void TearDown() override {
        // The advert goes before the engine it was built on is torn down.
        advert.reset();
        EngineTest::TearDown();
    }

    bool Load() {
        std::optional<bool> answer;
        advert->Load([&](bool loaded) { answer = loaded; });
        // value() throws if the callback has not run by now, so the tests rely on an answer that
        // comes before Load returns.
        return answer.value();
    }
    /// Returns its token.
    std::string Launch() {
        Load();
        advert->Show();
        // This is the first launch of the test, so a second call would return the old token.
        return GetPhone().launches.at(0).token;
    }

    std::optional<YandexYellowRewardedAd> advert;
    std::vector<Subscription> listeners;
    std::vector<std::string> events;
};

TEST_F(AdvertBridge, AdvertShowsOnceAndOnlyWhenLoaded) {
    advert->Show();
    EXPECT_THAT(Launch(), testing::MatchesRegex("[0-9a-f]{32}"));
    // The advert was used up by the Show inside Launch. Along with the one before loading, that
    // makes two failures and a single launch.
    advert->Show();
    EXPECT_THAT(events, ElementsAre("Ad is not ready", "Ad is not ready"));
    ASSERT_EQ(GetPhone().launches.size(), 1U);
    EXPECT_EQ(GetPhone().launches[0].placement, YandexYellowRewardedAd::AdUnitId);
}

TEST_F(AdvertBridge, PollPassesOnOnlyThisAdvertsEventsEightAtATime) {
    const std::string token = Launch();
    // Events with another token, without a token or without a kind are dropped. The last entry is
    // a failure whose reason holds a separator itself; the listener gets the localized text
    // instead of the raw reason.
    GetPhone().advertEvents = {"other|rewarded", "|rewarded", token, "", token + "|rewarded", token + "|no|fill"};
    YellowRewardedAdAndroid::Poll();
    EXPECT_THAT(events, IsEmpty());
    YellowRewardedAdAndroid::Poll();
    EXPECT_THAT(events, ElementsAre("rewarded", RidazorLocalization::Text("game.ads.failed")));

    GetPhone().advertEvents.assign(10, token + "|closed");
    YellowRewardedAdAndroid::Poll();
    // Of ten waiting events one poll delivers eight, which bounds the work of a single call.
    EXPECT_EQ(std::ranges::count(events, "closed"), 8);
}

TEST_F(AdvertBridge, ErrorOfTheBridgeBecomesAFailure) {
    Load();
    // The phone starts to refuse only after the loading, so the error arises in Show and must come
    // out as an event, not as an exception.
    GetPhone().bridgeFails = true;
    advert->Show();
    EXPECT_THAT(events, ElementsAre("The phone refused"));
}

TEST_F(AdvertBridge, DisposedAdvertIsStoppedOnceAndHearsNoMore) {
    // The event waits in the queue before the advert is disposed, so the later poll would have
    // something to deliver.
    GetPhone().advertEvents = {Launch() + "|rewarded"};
    const int stops = GetPhone().advertStops;
    YellowRewardedAdAndroid::Cancel("stale");
    advert->Dispose();
    advert->Dispose();
    YellowRewardedAdAndroid::Poll();
    // Cancelling a foreign token and disposing twice add up to one stop.
    EXPECT_EQ(GetPhone().advertStops, stops + 1);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(AdvertBridge, WithdrawnConsentStopsItForGood) {
    Launch();
    const int stops = GetPhone().advertStops;
    AdvertisingConsent::Revoke();
    EXPECT_EQ(GetPhone().advertStops, stops + 1);
    EXPECT_THROW(YellowRewardedAdAndroid::Start("token", "unit", {}), InvalidOperation);
    // Renewed consent doesn't revive this advert: its loading is now answered with false.
    AdvertisingConsent::Grant();
    EXPECT_FALSE(Load());
}

} // namespace

} // namespace ostravel
