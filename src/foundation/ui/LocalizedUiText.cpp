/*
 * Ties a label to a text key and rewrites it on binding, on enabling and on language changes.
 */
#include "foundation/ui/LocalizedUiText.h"

#include "foundation/text/RidazorLocalization.h"

namespace ostravel {

void LocalizedUiText::Bind(Handle<TextLabel> target, std::string_view textKey) {
    if (!target) return;
    auto& binding = target->Object().GetOrAdd<LocalizedUiText>();
    binding.label = target;
    binding.key = textKey;
    // A binding that is already enabled gets no new OnEnable, so the new key is shown from here.
    binding.Refresh();
}

void LocalizedUiText::OnEnable() {
    languageChanged = RidazorLocalization::LanguageChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void LocalizedUiText::Refresh() {
    if (label && !key.empty()) label->SetText(RidazorLocalization::Text(key));
}

} // namespace ostravel
