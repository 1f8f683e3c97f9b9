#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Tracked.h"

#include <functional>

namespace ostravel {

class SceneObject;

/// The card on which the player chooses the airport's theme and weather. It writes the appearance preferences and
/// nothing else. Its objects belong to the host's canvas, and it must live as long as they do.
class RidazorAppearanceWindow final : public Tracked {
public:
    enum class Page { Background, Weather };

    /// Builds it hidden. An interactive window gets its pointer from the canvas; for any other the host passes it on.
    RidazorAppearanceWindow(SceneObject& parent, std::function<void()> onClose, bool interactive);
    ~RidazorAppearanceWindow() override;

    /// On the page on which it was closed.
    void Show();
    void Close();
    void SelectPage(Page page);
    /// In fractions of the surface.
    void SetSafeArea(Rect normalized);
    void Tick();
    void Refresh();

    bool Visible() const;
    Page CurrentPage() const;
    /// Where the card lies, in fractions of the surface.
    Rect ScreenCard() const;

    // In pixels from the bottom left. Each answers whether the window took the event, as it does whenever it is
    // visible.
    bool PointerDown(Vec2 point, Vec2 size);
    bool PointerMove(Vec2 point, Vec2 size);
    bool PointerUp(Vec2 point, Vec2 size);
    void CancelPointer();
    bool HasPointerCapture() const;
};

} // namespace ostravel
