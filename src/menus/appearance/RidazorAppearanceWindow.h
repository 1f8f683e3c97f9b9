#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Tracked.h"
#include "menus/controls/WindowFade.h"

#include <array>
#include <functional>
#include <memory>

namespace ostravel {

class AppearanceCard;
class Image;
class ThemeChoices;
class WeatherControls;
enum class RidazorTheme;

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
    void SelectTheme(RidazorTheme theme);
    void SetRainEnabled(bool value);
    /// In fractions of the surface.
    void SetSafeArea(Rect normalized);
    /// The next Tick repaints the captions and fits the fonts to the new texts.
    void QueueLanguageRefresh();
    void Tick();
    void Refresh();

    bool Visible() const { return root && root->IsActiveSelf(); }
    Page CurrentPage() const { return currentPage; }
    /// Where the card lies, in fractions of the surface.
    Rect ScreenCard() const;

    // In pixels from the bottom left. Each answers whether the window took the event, as it does whenever it is
    // visible.
    bool PointerDown(Vec2 point, Vec2 size);
    bool PointerMove(Vec2 point, Vec2 size);
    bool PointerUp(Vec2 point, Vec2 size);
    void CancelPointer();
    bool HasPointerCapture() const;

private:
    void BuildCard();
    void AddTab(Page page, std::string_view key, std::string symbol);
    void UpdatePageVisibility();
    void FinishAppearance();

    Handle<SceneObject> root;
    WindowFade fade;
    std::function<void()> onClose;
    std::unique_ptr<AppearanceCard> card;
    std::array<Handle<Image>, 2> tabs;
    std::unique_ptr<ThemeChoices> backgrounds;
    std::unique_ptr<WeatherControls> weather;
    Page currentPage = Page::Background;
    bool languageRefreshPending = false;
};

} // namespace ostravel
