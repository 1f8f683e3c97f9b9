#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "menus/controls/TapTargets.h"

#include <string>
#include <vector>

namespace ostravel {

class Image;
class SceneObject;
class TextLabel;

/// Shows the privacy policy or the advertising consent page by page, without any network. Its objects belong to the
/// host's canvas, and it must live as long as they do.
class LegalDocumentWindow {
public:
    /// Builds it hidden. An interactive reader gets its taps from the canvas; for any other the host passes them on.
    LegalDocumentWindow(SceneObject& parent, bool interactive);
    LegalDocumentWindow(const LegalDocumentWindow&) = delete;
    LegalDocumentWindow& operator=(const LegalDocumentWindow&) = delete;

    /// The consent document, or else the policy, from its first page.
    void Show(bool consent);
    void Close();
    void Tick();
    /// Turns so many pages, as far as there are any.
    void Move(int delta);
    /// In screen pixels from the bottom left. A visible reader takes every press.
    bool PointerDown(Vec2 point, Vec2 size);

    bool Visible() const;
    int PageCount() const { return static_cast<int>(pages.size()); }
    /// From 0.
    int CurrentPage() const { return page; }
    const std::string& DisplayedText() const;
    /// In canvas units.
    Rect BodyRect() const;

private:
    void BuildCard();
    void BuildText();
    void BuildButtons();
    Image& AddButton(std::string_view key, Rect area, int font, TapTargets::Action action);

    void Reload();
    void RefreshDocument();
    void Paginate();
    void Paint();

    Handle<SceneObject> root;
    Handle<TextLabel> heading, body, position, version;
    Handle<Image> previous, next, mail;
    TapTargets hits;
    std::vector<std::string> pages;
    int page = 0;
    Vec2 measuredSize; // of the body, when the pages were cut
    std::string document;
    bool isConsent = false;
};

} // namespace ostravel
