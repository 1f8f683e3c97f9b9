/*
 * Takes the repair offer from its card through consent and loading to the end of the advert,
 * against a fake phone. The watch button launches an advert, the test puts statuses for it into
 * the phone's event list, and the next frame takes them up. A repair needs a reward and then a
 * close. The game and its sound stop while an advert shows, so the tests check that both run again
 * however it ended.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/host/Engine.h"
#include "engine/ui/TextLabel.h"
#include "foundation/preferences/AdvertisingConsent.h"
#include "foundation/text/RidazorLocalization.h"
#include "presentation/PresentationTest.h"

namespace ostravel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AdvertState;

/// Answers its load only when the test does.
struct SlowAdvert final : IYellowRewardedAd {
    // The callbacks go into a vector that the test owns, so it can still answer a load that the
    // game has given up. The vector must outlive any further call to Load.
    explicit SlowAdvert(std::vector<std::function<void(bool)>>& loads) : loads(loads) {}
    void Load(std::function<void(bool)> completed) override { loads.push_back(std::move(completed)); }
    void Show() override {}
    void Dispose() override {}

    std::vector<std::function<void(bool)>>& loads;
};

class Offer : public PresentationTest {
protected:
    void SetUp() override {
        StartSmall();
        EnableAdverts();
    }

    RepairOffer& Card() { return Presentation().Offer(); }
    RepairAdverts& Adverts() { return Presentation().Adverts(); }
    AdvertState State() { return Adverts().RepairAdState(); }
    void TapWatch() { Tap(Card().RepairConfirmScreenPoint()); }

    // Consent comes first, so that the tap needs no tick on the card, and the frame after the
    // preload lets the advert get ready. A failed assertion leaves only this helper, and the test
    // goes on.
    void Watch() {
        AdvertisingConsent::Grant();
        Card().Open();
        Adverts().AdsPreload();
        RunFrame();
        TapWatch();
        ASSERT_EQ(State(), Showing);
    }
    void Queue(std::initializer_list<const char*> statuses) {
        // Events carry the token of the latest launch, so one must have been made. Token "a1" with
        // status "closed" gives "a1|closed".
        const std::string& token = GetPhone().launches.back().token;
        for (const char* status : statuses) GetPhone().advertEvents.push_back(token + "|" + status);
    }
    void Report(std::initializer_list<const char*> statuses) {
        Queue(statuses);
        RunFrame();
    }
    bool Reads(std::string_view key) {
        return std::ranges::any_of(Named("Yellow repair offer").GetAllInTree<TextLabel>(),
                                   [key](const TextLabel* label) {
                                       // Compared with the localized text, so it holds in any
                                       // language; labels that are not live do not count.
                                       return label->IsLive() && label->Text() == RidazorLocalization::Text(key);
                                   });
    }
    static bool IsRunningAndAudible() { return Time::Scale() == 1 && !AudioListener::IsPaused(); }
};

TEST_F(Offer, ConsentThenAnAdvertWatchedToItsEndRepairsTheLane) {
    Card().Open();
    EXPECT_TRUE(AdGamePause::Active() && !AudioListener::IsPaused());
    // The box is not ticked yet, so this tap must neither grant consent nor start an advert.
    TapWatch();
    EXPECT_FALSE(AdvertisingConsent::IsGranted());

    Tap(Card().RepairConsentScreenPoint());
    TapWatch();
    EXPECT_TRUE(AdvertisingConsent::IsGranted());
    EXPECT_FALSE(Card().RepairOfferOpen());
    ASSERT_EQ(State(), Showing);
    EXPECT_TRUE(AdGamePause::Active() && AudioListener::IsPaused());

    // Neither window may open over the advert, which still holds the pause.
    Presentation().Menu().EnterMainMenu();
    Presentation().Tour().OpenTour();
    EXPECT_FALSE(Presentation().Menu().InMainMenu() || Presentation().Tour().TourOpen());

    // The reward alone changes nothing yet; the outcome is settled when the advert closes.
    Report({"rewarded"});
    EXPECT_EQ(State(), Showing);
    Report({"closed"});
    EXPECT_TRUE(IsRunningAndAudible());
    RunUntilQuiet();
    EXPECT_TRUE(GetHeap().IsYellowOperational());
    EXPECT_EQ(Adverts().RewardedRepairCount(), 1);
    Pilot().ResetPile();
    EXPECT_EQ(Adverts().RewardedRepairCount(), 0);
}

TEST_F(Offer, AdvertThatEndsBadlyRepairsNothing) {
    const struct {
        std::initializer_list<const char*> statuses;
        bool cartHasStarted;
        const char* hint;
    } endings[] = {
        {{"closed"}, false, "game.ads.no_repair"},
        {{"failed", "rewarded"}, false, "game.ads.unavailable"},
        {{"rewarded", "failed"}, false, "game.ads.unavailable"},
        {{"rewarded", "closed"}, true, "game.ads.no_repair"},
    };
    // A failure outweighs a reward whichever comes first, and even a full view repairs nothing
    // once the cart has started.
    for (const auto& ending : endings) {
        Watch();
        // Set only after the advert shows, as if the cart had set off in the meantime.
        GetHeap().IsCollectingService = ending.cartHasStarted;
        Queue(ending.statuses);
        Adverts().AdsProgress();
        EXPECT_EQ(Hint(), ending.hint);
        // A reward that comes after the end must not bring the repair back.
        Report({"rewarded"});
        EXPECT_EQ(State(), Unavailable);
        EXPECT_TRUE(IsRunningAndAudible());
        EXPECT_FALSE(Pilot().IsBusy());
    }
}

TEST_F(Offer, OutcomeWaitsUntilTheAppIsInFront) {
    Watch();
    GetEngine().SetFocused(false);
    Report({"rewarded", "closed"});
    // The statuses have arrived, yet for a whole second out of focus nothing is settled and the
    // pause stays.
    RunSeconds(1);
    EXPECT_TRUE(AdGamePause::Active());
    GetEngine().SetFocused(true);
    RunFrame();
    EXPECT_EQ(Adverts().RewardedRepairCount(), 1);
}

TEST_F(Offer, SlowLoadIsGivenUpAndCanBeRetriedAfterAWait) {
    std::vector<std::function<void(bool)>> loads;
    Adverts().SetFactory([&] { return std::make_unique<SlowAdvert>(loads); });
    AdvertisingConsent::Grant();
    Adverts().RequestYellowRepairAd();
    EXPECT_EQ(Hint(), "game.ads.loading_tap");
    Card().Open();
    // The open card pauses the game, but the loading limit runs on: 34 seconds are still within
    // it, 34 + 2 = 36 are past it.
    RunFrameOf(34);
    EXPECT_TRUE(Reads("game.repair.loading_ad"));
    RunFrameOf(2);
    EXPECT_TRUE(Reads("game.repair.retry"));
    EXPECT_EQ(Hint(), "game.ads.unavailable_retry");

    // An answer to the load already given up must not make the advert ready. The tap after it
    // comes too soon for a retry; 5 seconds later one is allowed and makes the second load.
    loads.at(0)(true);
    TapWatch();
    EXPECT_EQ(State(), Unavailable);
    RunFrameOf(5);
    TapWatch();
    EXPECT_EQ(State(), Loading);
    loads.at(1)(true);
    RunFrame();
    EXPECT_TRUE(Reads("game.repair.watch"));
}

TEST_F(Offer, WithdrawnConsentEndsTheAdvert) {
    Watch();
    // Takes effect within the call. Statuses that arrive later find no advert to settle, and a
    // retry needs no wait.
    AdvertisingConsent::Revoke();
    EXPECT_TRUE(IsRunningAndAudible());
    Report({"rewarded", "closed"});
    EXPECT_EQ(State(), Idle);
    EXPECT_FALSE(Pilot().IsBusy());
    EXPECT_TRUE(Adverts().MayRetry());
}

TEST_F(Offer, BridgeThatFailsToStopTheAdvertDoesNotLeaveTheGamePaused) {
    Watch();
    GetPhone().bridgeFails = true;
    // The reset has to stop the advert, and the phone refuses. The error is logged, but the pause
    // must still end and the new heap must come.
    Pilot().ResetPile();
    EXPECT_THAT(Logs().Take(LogLevel::Error), ElementsAre("The phone refused"));
    EXPECT_TRUE(IsRunningAndAudible());
    RunFrames(3);
    EXPECT_EQ(Pilot().RemainingCount(), 48);
}

TEST_F(Offer, ShippedFrameEndsAnyAdvert) {
    Watch();
    // Unlike AdsProgress, which takes up the phone's statuses, this ends a showing advert without
    // any.
    Adverts().AdsTick();
    EXPECT_EQ(State(), Idle);
    EXPECT_TRUE(IsRunningAndAudible());
}

TEST_F(Offer, PressThatSlidesOrEndsOutOfFocusConfirmsNothing) {
    AdvertisingConsent::Grant();
    Card().Open();
    const Vec2 watch = Card().RepairConfirmScreenPoint();
    Press(watch);
    // The captured area is in shares of the screen, so the pixel position is divided by the screen
    // size.
    EXPECT_TRUE(Card().CapturedRepairArea().Contains(watch / Stage().ScreenSize()));
    MoveTo(watch + Vec2(40, 0));
    EXPECT_EQ(Card().CapturedRepairArea().width, 0) << "the press slid off";
    // Coming back does not revive a press that slid off, so the release confirms nothing.
    MoveTo(watch);
    Release();

    Press(watch);
    Adverts().SetRepairAppFocused(false);
    Release();
    EXPECT_TRUE(Card().RepairOfferOpen());
    EXPECT_THAT(GetPhone().launches, IsEmpty());
}

TEST_F(Offer, BackClosesTheDocumentFirstAndEveryWayOutEndsThePause) {
    Card().Open();
    Tap(RepairOfferCard::RepairPolicyLink.Center() * Stage().ScreenSize());
    EXPECT_TRUE(Card().RepairDocumentOpen());
    PressBack();
    EXPECT_TRUE(Card().RepairOfferOpen() && !Card().RepairDocumentOpen());

    const std::function<void()> waysOut[] = {
        [this] { PressBack(); },
        [this] { Tap(Card().RepairDismissScreenPoint()); },
        [this] { Tap(At(0.5f, 0.1f)); },
        [this] { Pilot().ResetPile(); },
    };
    for (const auto& leave : waysOut) {
        Card().Open();
        // Ticked each time, to show that no way out leaves a tick behind for the next opening.
        Card().SetRepairConsentChecked(true);
        ASSERT_TRUE(Card().RepairConsentChecked());
        leave();
        EXPECT_FALSE(Card().RepairOfferOpen() || Card().RepairConsentChecked() || AdGamePause::Active());
    }
}

} // namespace

} // namespace ostravel
