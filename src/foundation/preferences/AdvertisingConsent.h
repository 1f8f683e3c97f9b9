#pragma once

#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace ostravel {

/// The player's consent to rewarded adverts. A stored record counts only for the text that the player was shown.
class AdvertisingConsent {
public:
    /// Of the consent text.
    static constexpr std::string_view Version = "2026-10-05.1";

    /// After every grant and withdrawal.
    static inline Event<> Changed;

    static bool IsGranted();
    /// Empty without consent.
    static std::string GrantedAtUtc();
    static void Grant();
    /// Also stops every advert.
    static void Revoke();

    /// Says how adverts are stopped. Without it, the phone's bridge is told directly.
    static void SetAdvertStopper(std::function<void()> stopper) { stopAdverts = std::move(stopper); }
    /// Start-up hook: forgets what was read, and stops every advert.
    static void OnStart();

private:
    struct Record {
        std::string version;
        std::string grantedAtUtc;
    };

    static void Load();
    static void StopAdverts();

    static constexpr std::string_view storageKey = "Velloran.AdvertisingConsent.v1";
    static inline bool loaded = false;
    static inline std::optional<Record> record;
    static inline std::function<void()> stopAdverts;
};

} // namespace ostravel
