#pragma once

#include "foundation/AdGamePause.h"
#include "pilot/PilotFamily.h"
#include "presentation/adverts/AdvertState.h"
#include "presentation/adverts/IYellowRewardedAd.h"

#include <memory>
#include <optional>
#include <vector>

namespace ostravel {

class YellowRepair;

/// Prepares an advert while the Yellow lane is broken, shows it with the game and its sound paused, and repairs the
/// lane when the reward was earned. Its deadlines are in real time.
class RepairAdverts final : PilotFamily, public AdvertHooks {
public:
    using Factory = std::function<std::unique_ptr<IYellowRewardedAd>()>;

    RepairAdverts(const PilotContext& context, YellowRepair& repair);

    void SetFactory(Factory factory) { repairAdFactory = std::move(factory); }

    /// While the sign repairs for free, a frame only ends any advert that there is.
    void AdsTick() override;
    /// The frame of a game that does show adverts, in place of AdsTick.
    void AdsProgress();
    void AdsPreload();
    /// Shows the advert when it is ready; otherwise prepares one and says so in the hint.
    void RequestYellowRepairAd();
    /// Always ends the pause, even when the phone fails to stop the advert.
    void AdsCancel() override;
    void AdsRestart() override { rewardedRepairCount = 0; }
    void SetRepairAppFocused(bool focused) override { repairAppFocused = focused; }
    void SetRepairAppPaused(bool paused) override { repairAppPaused = paused; }

    AdvertState RepairAdState() const { return state; }
    bool IsShowing() const { return state == AdvertState::Showing; }
    bool MayRetry() const;
    bool IsAppInFront() const { return repairAppFocused && !repairAppPaused; }
    /// On this heap.
    int RewardedRepairCount() const { return rewardedRepairCount; }

private:
    struct Outcome {
        bool repairAdEarned = false;
        bool repairAdFinished = false;
        bool repairAdFailed = false;
    };

    void Listen(IYellowRewardedAd& advert);
    void OnRewarded();
    void OnClosed();
    void OnFailed(const std::string& error);
    void OnLoaded(bool loaded);
    void OnRepairConsentChanged();
    void Show();
    void Conclude();
    void GiveUp(std::string_view hint, float retryDelay);

    YellowRepair& repair;
    AdvertState state = AdvertState::Idle;
    int rewardedRepairCount = 0;
    std::unique_ptr<IYellowRewardedAd> repairAd;
    Factory repairAdFactory;
    std::vector<Subscription> listeners; // to that advert, and to the consent that it needs
    std::optional<AdGamePause> repairAdPause;
    int repairAdGeneration = 0; // rises with every cancel, so that a load that ends late is ignored
    Outcome outcome;
    bool repairAppPaused = false;
    bool repairAppFocused = true;
    float repairLoadDeadline = 0;
    float repairRetryAfter = 0;
};

} // namespace ostravel
