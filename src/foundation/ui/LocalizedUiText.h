#pragma once

#include "engine/core/Subscription.h"
#include "engine/ui/TextLabel.h"

namespace ostravel {

/// Keeps a label showing the text of one key in the current language.
class LocalizedUiText final : public Component {
public:
    /// Binding a label again only changes the key. Does nothing without a label.
    static void Bind(Handle<TextLabel> target, std::string_view textKey);

    void OnEnable() override;
    void OnDisable() override { languageChanged.Reset(); }

private:
    void Refresh();

    Handle<TextLabel> label;
    std::string key;
    Subscription languageChanged;
};

} // namespace ostravel
