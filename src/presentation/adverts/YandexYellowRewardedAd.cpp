/*
 * Adapts the phone's advert bridge to the rewarded advert interface. Load only checks consent,
 * Show starts the bridge under this object's token, and the statuses that come back are raised as
 * events. Disposal is final: it silences the events and refuses further loads and shows.
 */
#include "presentation/adverts/YandexYellowRewardedAd.h"

#include "engine/core/Guarded.h"
#include "engine/core/UniqueId.h"
#include "foundation/preferences/AdvertisingConsent.h"
#include "foundation/text/RidazorLocalization.h"
#include "presentation/adverts/YellowRewardedAdAndroid.h"

#include <utility>

namespace ostravel {

const std::string_view YandexYellowRewardedAd::ProductionUnitId = AD_UNIT_ID;
const std::string_view YandexYellowRewardedAd::AdUnitId = ProductionUnitId;

YandexYellowRewardedAd::YandexYellowRewardedAd()
    : token(UniqueId::Generate().ToString()),
      consentChanged(AdvertisingConsent::Changed.Subscribe([this] { OnConsentChanged(); })) {}

YandexYellowRewardedAd::~YandexYellowRewardedAd() {
    // Cancelling may throw, and an exception that left a destructor would end the program.
    Guarded([this] { Dispose(); });
}

void YandexYellowRewardedAd::Load(std::function<void(bool)> completed) {
    ready = IsAllowed();
    completed(ready);
}

void YandexYellowRewardedAd::Show() {
    if (!IsAllowed() || !ready || started) return Failed.Raise("Ad is not ready");
    // Set before Start, so that Dispose also cancels a start that threw partway, and a second Show
    // is refused.
    started = true;
    try {
        YellowRewardedAdAndroid::Start(token, AdUnitId, [this](std::string_view status) { OnNativeEvent(status); });
    } catch (const std::exception& error) {
        Failed.Raise(error.what());
    }
}

void YandexYellowRewardedAd::Dispose() {
    // Marked first, so a repeat call returns at once even if the cancel below threw.
    if (std::exchange(disposed, true)) return;
    consentChanged.Reset();
    Rewarded.Clear();
    Closed.Clear();
    Failed.Clear();
    if (started) YellowRewardedAdAndroid::Cancel(token);
}

bool YandexYellowRewardedAd::IsAllowed() const {
    return !disposed && AdvertisingConsent::IsGranted();
}

void YandexYellowRewardedAd::OnNativeEvent(std::string_view status) {
    if (!IsAllowed()) return;
    // Any status other than these two counts as a failure.
    if (status == "rewarded")
        Rewarded.Raise();
    else if (status == "closed")
        Closed.Raise();
    else
        Failed.Raise(RidazorLocalization::Text("game.ads.failed"));
}

void YandexYellowRewardedAd::OnConsentChanged() {
    if (!AdvertisingConsent::IsGranted()) Dispose();
}

} // namespace ostravel
