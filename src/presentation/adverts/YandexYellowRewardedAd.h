#pragma once

#include "presentation/adverts/IYellowRewardedAd.h"

#include <string_view>

namespace ostravel {

/// The advertising network's advert, which the phone's bridge loads and shows. It needs the player's consent, and
/// disposes of itself when that is withdrawn.
class YandexYellowRewardedAd final : public IYellowRewardedAd {
public:
    /// A setting of the build.
    static const std::string_view ProductionUnitId;
    static constexpr std::string_view DemoUnitId = "demo-rewarded-yandex";
    /// The unit that the bridge is asked for.
    static const std::string_view AdUnitId;

    YandexYellowRewardedAd();
    YandexYellowRewardedAd(const YandexYellowRewardedAd&) = delete;
    YandexYellowRewardedAd& operator=(const YandexYellowRewardedAd&) = delete;
    ~YandexYellowRewardedAd() override;

    /// Answers before it returns: the bridge fetches the advert only when it is shown.
    void Load(std::function<void(bool)> completed) override;
    void Show() override;
    void Dispose() override;

private:
    bool IsAllowed() const;
    void OnNativeEvent(std::string_view status);
    void OnConsentChanged();

    bool disposed = false;
    bool ready = false;
    bool started = false;
    const std::string token; // marks this advert's events on the bridge
    Subscription consentChanged;
};

} // namespace ostravel
