#pragma once

#include "engine/core/Rect.h"

#include <string>

namespace ostravel {

class SceneObject;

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
    int PageCount() const;
    int CurrentPage() const;
    const std::string& DisplayedText() const;
    Rect BodyRect() const;
};

} // namespace ostravel
