#pragma once

#include "foundation/preferences/AdvertisingConsent.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ostravel {

/// The privacy policy and the advertising consent, in the current language.
class LegalDocuments {
public:
    /// The revision of both; a consent record counts only for the revision that it was given for.
    static constexpr std::string_view Version = AdvertisingConsent::Version;

    static std::string PolicyText();
    static std::string ConsentText();
    /// What stands beside the tick box.
    static std::string ConsentLabel();

    /// Without links' targets, heading marks and bold marks, and without its first line, which is the title.
    static std::string PlainText(std::string_view markdown);
    /// Cuts a plain text into pages that each fit: between paragraphs, and within one only when it is too long for a
    /// page of its own. There is always one page at least.
    static std::vector<std::string> CutIntoPages(const std::string& document,
                                                 const std::function<bool(const std::string&)>& fits);
};

} // namespace ostravel
