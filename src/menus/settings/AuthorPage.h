#pragma once

#include "menus/OutsideAddresses.h"
#include "menus/settings/TerminalPage.h"

namespace ostravel {

/// The maker's greeting, the credits and their links.
class AuthorPage final : public TerminalPage {
public:
    explicit AuthorPage(const Frame& frame);

private:
    void BuildStudioButton();
    TextLabel& AddLink(std::string caption, Rect area, OutsideAddress address);
};

} // namespace ostravel
