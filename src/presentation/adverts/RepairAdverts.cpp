/*
 * Runs one rewarded advert at a time through the states of AdvertState. AdsProgress polls the
 * bridge each frame, preloads from Idle, and ends loads that take too long; the player's request
 * shows a Ready advert. The advert's events only set flags in the outcome, and Conclude acts on
 * them later, once the app is in front. Every ending goes through AdsCancel, which drops the
 * advert and its listeners.
 */
#include "presentation/adverts/RepairAdverts.h"

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "foundation/preferences/AdvertisingConsent.h"
#include "presentation/adverts/YandexYellowRewardedAd.h"
#include "presentation/adverts/YellowRewardedAdAndroid.h"
#include "presentation/repair/YellowRepair.h"

namespace ostravel {
namespace {

constexpr float LoadTimeout = 35;
constexpr float RetryAfterLoad = 5;
constexpr float RetryAfterShow = 2;

} // namespace

RepairAdverts::RepairAdverts(const PilotContext& context, YellowRepair& repair)
    : PilotFamily(context), repair(repair), repairAdFactory([] { return std::make_unique<YandexYellowRewardedAd>(); }) {
}

void RepairAdverts::AdsTick() {
    if (mode.DirectTouch() && (repairAd || repairAdPause)) AdsCancel();
}

void RepairAdverts::AdsProgress() {
    if (!mode.DirectTouch() || !AdvertisingConsent::IsGranted()) return AdsTick();
    // Polling comes first, so an outcome delivered in this frame can also be concluded in it.
    YellowRewardedAdAndroid::Poll();
    if (state == AdvertState::Idle && heap.IsReady) AdsPreload();
    if (state == AdvertState::Loading && Time::RealNow() > repairLoadDeadline) {
        AdsCancel();
        GiveUp("game.ads.unavailable_retry", RetryAfterLoad);
    }
    // The game must not run on behind an advert that still covers it.
    if (outcome.repairAdFinished && IsAppInFront()) Conclude();
}

void RepairAdverts::AdsPreload() {
    if (!AdvertisingConsent::IsGranted() || !mode.DirectTouch() || heap.IsYellowOperational()) return;
    if (state == AdvertState::Loading || IsShowing()) return;
    AdsCancel();
    repairAd = repairAdFactory();
    // Set before Load, which may answer within the call; set afterwards, it would overwrite Ready.
    state = AdvertState::Loading;
    repairLoadDeadline = Time::RealNow() + LoadTimeout;
    Listen(*repairAd);
    repairAd->Load([this, generation = repairAdGeneration](bool loaded) {
        if (generation == repairAdGeneration) OnLoaded(loaded);
    });
}

void RepairAdverts::Listen(IYellowRewardedAd& advert) {
    listeners.push_back(AdvertisingConsent::Changed.Subscribe([this] { OnRepairConsentChanged(); }));
    listeners.push_back(advert.Rewarded.Subscribe([this] { OnRewarded(); }));
    listeners.push_back(advert.Closed.Subscribe([this] { OnClosed(); }));
    listeners.push_back(advert.Failed.Subscribe([this](const std::string& error) { OnFailed(error); }));
}

void RepairAdverts::OnRewarded() {
    // A reward does not end the showing; that waits for the close. Once the show has failed, a
    // reward no longer counts.
    if (!IsShowing() || outcome.repairAdFailed) return;
    outcome.repairAdEarned = true;
    Log::Info("Yellow rewarded ad earned reward");
}

void RepairAdverts::OnClosed() {
    if (IsShowing()) outcome.repairAdFinished = true;
}

void RepairAdverts::OnFailed(const std::string& error) {
    if (!IsShowing()) return;
    outcome.repairAdFinished = outcome.repairAdFailed = true;
    Log::Warning("Yellow rewarded ad show: {}", error);
}

void RepairAdverts::OnLoaded(bool loaded) {
    state = loaded ? AdvertState::Ready : AdvertState::Unavailable;
    repairRetryAfter = Time::RealNow() + RetryAfterLoad;
    Log::Info("Yellow rewarded ad {}", NameOf(state));
}

void RepairAdverts::OnRepairConsentChanged() {
    if (AdvertisingConsent::IsGranted()) return;
    AdsCancel();
    repairRetryAfter = 0;
}

void RepairAdverts::RequestYellowRepairAd() {
    // Asking during a show does nothing, so a repeated tap cannot cancel the running advert.
    if (!AdvertisingConsent::IsGranted() || !repair.CanOfferRepair() || IsShowing()) return;
    if (state == AdvertState::Ready) return Show();
    if (MayRetry()) AdsPreload();
    // The preload may already have finished, so Ready counts as coming too; the next tap then
    // shows it.
    const bool coming = state == AdvertState::Loading || state == AdvertState::Ready;
    hud.ShowHint(coming ? "game.ads.loading_tap" : "game.ads.unavailable_retry");
}

void RepairAdverts::Show() {
    hold.ForgetTouch();
    // State, outcome and pause are set before the advert's Show, which may raise Failed at once;
    // OnFailed ignores anything that arrives outside Showing.
    state = AdvertState::Showing;
    outcome = {};
    repairAdPause.emplace(true);
    Log::Info("Yellow rewarded ad showing");
    repairAd->Show();
}

void RepairAdverts::Conclude() {
    // Copied because AdsCancel clears the outcome. Cancelling first also ends the pause before the
    // lane is repaired.
    const Outcome ended = outcome;
    AdsCancel();
    if (ended.repairAdFailed) return GiveUp("game.ads.unavailable", RetryAfterShow);
    // An earned reward repairs nothing if the heap can no longer be repaired by now.
    if (!ended.repairAdEarned || !repair.CanRepairCurrentHeap()) return GiveUp("game.ads.no_repair", RetryAfterShow);
    state = AdvertState::Unavailable;
    ++rewardedRepairCount;
    repair.RepairWithSign();
    Log::Info("Yellow rewarded repair granted: {}", rewardedRepairCount);
}

void RepairAdverts::GiveUp(std::string_view hint, float retryDelay) {
    // Call this after AdsCancel, which leaves Idle. Idle would preload again on the next frame,
    // while Unavailable waits for a tap after the delay.
    state = AdvertState::Unavailable;
    repairRetryAfter = Time::RealNow() + retryDelay;
    hud.ShowHint(hint);
}

void RepairAdverts::AdsCancel() {
    listeners.clear();
    ++repairAdGeneration;
    // The member is emptied before Dispose runs, so a nested cancel finds no advert to dispose of
    // twice.
    if (const auto advert = std::move(repairAd)) Guarded([&] { advert->Dispose(); });
    repairAdPause.reset();
    state = AdvertState::Idle;
    outcome = {};
}

bool RepairAdverts::MayRetry() const {
    return Time::RealNow() >= repairRetryAfter;
}

} // namespace ostravel
