#pragma once

#include "menus/settings/TerminalPage.h"

namespace ostravel {

/// The advertising consent, the way to withdraw it, and the legal documents.
class PrivacyPage final : public TerminalPage {
public:
    /// `showDocument` gets true for the consent document and false for the policy.
    PrivacyPage(const Frame& frame, const std::function<void(bool)>& showDocument);

    void Refresh();

private:
    void Withdraw();

    Handle<TextLabel> privacyStatus;
    Handle<Image> withdrawButton;
};

} // namespace ostravel
