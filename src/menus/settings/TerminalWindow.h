#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Tracked.h"
#include "menus/controls/WindowFade.h"

#include <functional>
#include <memory>

namespace ostravel {

class AuthorPage;
class LegalDocumentWindow;
class PrivacyPage;
class SettingsPage;
class StatisticsPage;
class TerminalPage;

/// The settings window, with its statistics, author and privacy pages. Its objects belong to the host's canvas, and
/// it must live as long as they do. Points and sizes are screen pixels from the bottom left.
class TerminalWindow final : public Tracked {
public:
    enum class Page { Settings, Statistics, Author, Privacy };

    /// The switches are numbered as in SettingsSwitches.
    struct Host {
        std::function<bool(int)> getValue{};
        std::function<void(int, bool)> setValue{};
        std::function<void()> onClose{};
        /// With it the window offers Continue, New pile and Back to menu; without it, Done.
        std::function<void()> onContinue{};
        std::function<void()> onNewHeap{};
        std::function<void()> onMenu{};
    };

    /// Builds it hidden. An interactive window gets its taps from the canvas; for any other the host passes them on.
    TerminalWindow(SceneObject& parent, Host callbacks, bool interactive);
    ~TerminalWindow() override;

    void Show(Page page);
    /// Closes the legal document when one is open, else the window.
    void Close();
    /// Repaints all that depends on stored state.
    void Refresh();
    /// Every frame, shown or not.
    void Tick();

    bool Visible() const { return root && root->IsActiveSelf(); }
    Page CurrentPage() const { return currentPage; }
    bool DocumentVisible() const;

    // Each answers whether the window took the event, as it does whenever it is visible.
    bool PointerDown(Vec2 screen, Vec2 size);
    bool PointerMove(Vec2 point, Vec2 size);
    bool PointerUp(Vec2 point, Vec2 size);
    void CancelVolumePointer();
    bool VolumeDragging() const;

    /// The middle of a switch's row, as a fraction of the screen's height.
    static float SettingsRowY(int index);
    /// Where a slider takes presses, in fractions of the screen; 0 is effects, 1 music.
    static Rect VolumeArea(int index);
    static Vec2 VolumeScreenPoint(int index, float level, Vec2 size);

private:
    void BuildCard(bool interactive);
    void Back();
    TerminalPage& PageOf(Page page) const;

    Host host;
    Handle<SceneObject> root;
    WindowFade fade;
    std::unique_ptr<SettingsPage> settings;
    std::unique_ptr<StatisticsPage> stats;
    std::unique_ptr<AuthorPage> author;
    std::unique_ptr<PrivacyPage> privacy;
    std::unique_ptr<LegalDocumentWindow> documents;
    Page currentPage = Page::Settings;
    Page backPage = Page::Settings; // the one it was opened on; from any other than Settings, Back closes it
};

} // namespace ostravel
