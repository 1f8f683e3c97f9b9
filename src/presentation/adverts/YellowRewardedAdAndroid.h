#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ostravel {

/// The game's end of the phone's advert bridge, which runs one advert at a time and queues what becomes of it. An error
/// on the phone's side reaches the caller.
class YellowRewardedAdAndroid {
public:
    using Callback = std::function<void(std::string_view status)>;

    /// The class that a phone's package must hold to serve the advert calls; its package is a setting of the build.
    static const std::string_view Bridge;

    /// Stops whatever ran before. Throws without the player's consent.
    static void Start(const std::string& token, std::string_view placement, Callback callback);
    /// Hands the running advert its queued statuses. Once a frame while there may be one.
    static void Poll();
    /// A token that is not the running advert's stops nothing.
    static void Cancel(std::string_view token);
    static void StopAll();

private:
    static void Deliver(std::string_view event);

    static inline std::optional<std::string> activeToken;
    static inline Callback activeCallback;
};

} // namespace ostravel
