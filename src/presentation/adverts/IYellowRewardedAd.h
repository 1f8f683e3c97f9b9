#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <string>

namespace ostravel {

/// One full-screen advert that the player chooses to watch for a reward. It is shown once.
class IYellowRewardedAd {
public:
    virtual ~IYellowRewardedAd() = default;

    Event<> Rewarded;
    Event<> Closed;
    Event<const std::string&> Failed;

    /// `completed` learns whether it can be shown, now or later.
    virtual void Load(std::function<void(bool)> completed) = 0;
    virtual void Show() = 0;
    /// Stops it; no event follows. Safe to repeat. Throws when the device fails to stop it.
    virtual void Dispose() = 0;
};

} // namespace ostravel
