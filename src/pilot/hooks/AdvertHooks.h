#pragma once

namespace ostravel {

/// The rewarded advert that can repair the Yellow lane.
class AdvertHooks {
public:
    virtual ~AdvertHooks() = default;

    /// First in every frame, also in the menu and during a pause.
    virtual void AdsTick() {}
    virtual void AdsCancel() {}
    /// A new heap, after AdsCancel: no repair has been rewarded yet.
    virtual void AdsRestart() {}
    virtual void SetRepairAppFocused(bool /*focused*/) {}
    virtual void SetRepairAppPaused(bool /*paused*/) {}
};

} // namespace ostravel
