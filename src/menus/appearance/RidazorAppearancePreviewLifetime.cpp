/*
 * Listens for a change of language while enabled and only queues the refresh, so the window does
 * the work in its next Tick and not inside the notification.
 */
#include "menus/appearance/RidazorAppearancePreviewLifetime.h"

#include "foundation/text/RidazorLocalization.h"
#include "menus/appearance/RidazorAppearanceWindow.h"

namespace ostravel {

RidazorAppearancePreviewLifetime::RidazorAppearancePreviewLifetime(RidazorAppearanceWindow& window) : window(window) {}

void RidazorAppearancePreviewLifetime::OnEnable() {
    languageChanged = RidazorLocalization::LanguageChanged.Subscribe([this] {
        if (window) window->QueueLanguageRefresh();
    });
}

} // namespace ostravel
