/*
 * Keeps the running advert's token and callback in static state, shared by all callers, and routes
 * the bridge's queued events to that callback.
 */
#include "presentation/adverts/YellowRewardedAdAndroid.h"

#include "engine/core/InvalidOperation.h"
#include "engine/host/Phone.h"
#include "foundation/preferences/AdvertisingConsent.h"

namespace ostravel {

const std::string_view YellowRewardedAdAndroid::Bridge = AD_PACKAGE ".RewardedAdsBridge";

void YellowRewardedAdAndroid::Start(const std::string& token, std::string_view placement, Callback callback) {
    if (!AdvertisingConsent::IsGranted()) throw InvalidOperation("Advertising consent is required");
    // Must come before the new token and callback are stored, since it clears both.
    StopAll();
    activeToken = token;
    activeCallback = std::move(callback);
    Phone::Current().LaunchAdvert(token, placement);
}

void YellowRewardedAdAndroid::Poll() {
    constexpr int MaxEvents = 8;
    if (!activeToken) return;
    // At most eight events are handled per call; the rest wait for the next one.
    for (int count = 0; count < MaxEvents; ++count) {
        const std::string event = Phone::Current().PollAdvert();
        if (event.empty()) return;
        Deliver(event);
    }
}

void YellowRewardedAdAndroid::Deliver(std::string_view event) {
    const std::size_t bar = event.find('|');
    // An event reads token, bar, status: "t1|closed" gives "closed" to the advert with token "t1".
    // Late events of an earlier advert carry another token and are dropped.
    if (bar == 0 || bar == event.npos || activeToken != event.substr(0, bar)) return;
    // A copy, since the callback may stop the advert.
    if (const Callback callback = activeCallback) callback(event.substr(bar + 1));
}

void YellowRewardedAdAndroid::Cancel(std::string_view token) {
    if (activeToken == token) StopAll();
}

void YellowRewardedAdAndroid::StopAll() {
    activeToken.reset();
    activeCallback = nullptr;
    Phone::Current().StopAllAdverts();
}

} // namespace ostravel
