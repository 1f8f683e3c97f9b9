#pragma once

#include <filesystem>
#include <string>

namespace ostravel {

/// What the game asks of the device around it. A call that fails on the device's side throws.
class Phone {
public:
    virtual ~Phone() = default;
    /// The running engine's.
    static Phone& Current();

    /// True on a real phone.
    virtual bool IsMobile() const = 0;
    /// The code of the default locale's language, such as "ru".
    virtual std::string DeviceLanguage() = 0;
    /// A second opinion that never fails.
    virtual std::string SystemLanguage() const = 0;
    /// For the player's data; left out of backups.
    virtual std::filesystem::path FilesDirectory() = 0;
    /// Hands the texts that the device's own dialogs show to it.
    virtual void ConfigureNativeCatalog(std::string_view preference, std::string_view catalog) = 0;
    /// Posts the pulse, and returns without waiting for it.
    virtual void PerformHapticFeedback(int effect) = 0;
    /// In the browser or the mail app.
    virtual void OpenAddress(std::string_view address) = 0;

    virtual void LaunchAdvert(std::string_view token, std::string_view placement) = 0;
    /// The next queued "token|status", or nothing.
    virtual std::string PollAdvert() = 0;
    virtual void StopAllAdverts() = 0;
};

} // namespace ostravel
