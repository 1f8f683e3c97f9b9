#pragma once

#include "engine/host/Phone.h"

namespace ostravel {

/// A desktop in the phone's place. It has no haptics and no dialogs of its own, and every advert fails to load.
class DesktopPhone final : public Phone {
public:
    /// The player's data goes into a folder of that name in the user's data directory.
    explicit DesktopPhone(std::string folderName) : folderName(std::move(folderName)) {}

    bool IsMobile() const override { return false; }
    std::string DeviceLanguage() override { return SystemLanguage(); }
    std::string SystemLanguage() const override;
    std::filesystem::path FilesDirectory() override;
    void ConfigureNativeCatalog(std::string_view, std::string_view) override {}
    void PerformHapticFeedback(int) override {}
    void OpenAddress(std::string_view address) override;

    void LaunchAdvert(std::string_view token, std::string_view placement) override;
    std::string PollAdvert() override;
    void StopAllAdverts() override { advertEvent.clear(); }

private:
    std::string folderName;
    std::string advertEvent;
};

} // namespace ostravel
