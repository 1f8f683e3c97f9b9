#pragma once

#include "engine/core/Event.h"
#include "foundation/text/TextCulture.h"

#include <array>

namespace ostravel {

/// Every visible text by its dotted key, in Russian ("ru") or English ("en"). It prepares itself at its first use,
/// and throws when a catalog is damaged.
class RidazorLocalization {
public:
    static constexpr std::string_view PreferenceKey = "Ridazor.Language";
    /// The preference that follows the device.
    static constexpr std::string_view Automatic = "auto";

    /// When the language in use or the preference has changed.
    static inline Event<> LanguageChanged;

    /// English stands in for a missing Russian text; a key that both lack comes back in brackets, with a warning.
    static const std::string& Text(std::string_view key);
    static const std::string& TextForLanguage(std::string_view key, std::string_view code);
    /// See TextCulture::Format.
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... args) {
        const std::array<TextArgument, sizeof...(Args)> arguments{TextArgument(args)...};
        return Culture().Format(Text(key), arguments);
    }

    static std::string_view LanguageCode();
    /// "auto", "ru" or "en".
    static std::string_view Preference();
    static const TextCulture& Culture();
    static std::string_view ResolveLanguage(std::string_view deviceLanguage,
                                            std::string_view selectedPreference = Automatic);

    /// Throws std::invalid_argument for anything but the three preferences.
    static void SetPreference(std::string_view value);
    static void RefreshDeviceLanguage();
    /// Starts again from the stored preference, after that was erased.
    static void RefreshAfterDeletion();

    // Start-up hooks.
    static void ResetSession();
    static void Initialize();
};

} // namespace ostravel
