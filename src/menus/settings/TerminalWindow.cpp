/*
 * Holds the four pages of the settings window and the legal document window, and sends input to
 * the one in front. Show picks the page and remembers where the window was opened, which decides
 * what Back does. Presses arrive in pixels and are turned into fractions of the screen before a
 * page sees them; moves and releases concern just the captured volume slider. An open document
 * comes first for both presses and Close.
 */
#include "menus/settings/TerminalWindow.h"

#include "engine/ui/ShadowEffect.h"
#include "foundation/ui/LocalizedUiRefresh.h"
#include "foundation/ui/PresentationUI.h"
#include "menus/controls/WindowParts.h"
#include "menus/legal/LegalDocumentWindow.h"
#include "menus/settings/AuthorPage.h"
#include "menus/settings/PrivacyPage.h"
#include "menus/settings/SettingsPage.h"
#include "menus/settings/StatisticsPage.h"

namespace ostravel {
namespace {

constexpr Rect Card{0.06f, 0.08f, 0.88f, 0.79f};
constexpr float FadeSeconds = 0.18f;

} // namespace

// The pages and their buttons keep callbacks and references into this object, so it must stay at
// one address. The privacy callback uses documents, which is made a line later; that works because
// it is called on a request to show a document, not during construction. Refresh is attached last,
// since it goes through the pages.
TerminalWindow::TerminalWindow(SceneObject& parent, Host callbacks, bool interactive)
    : host(std::move(callbacks)), root(WindowParts::Layer(parent, "Night terminal window")), fade(*root, FadeSeconds) {
    BuildCard(interactive);
    const TerminalPage::Frame frame{*root, interactive, [this] { Close(); }, [this] { Back(); }};
    settings = std::make_unique<SettingsPage>(frame, *this, host);
    stats = std::make_unique<StatisticsPage>(frame);
    author = std::make_unique<AuthorPage>(frame);
    privacy = std::make_unique<PrivacyPage>(frame, [this](bool consent) { documents->Show(consent); });
    documents = std::make_unique<LegalDocumentWindow>(parent, interactive);
    root->SetActive(false);
    LocalizedUiRefresh::Attach(*root, [this] { Refresh(); });
}

// Defined here, where the page classes are complete; the header just declares them, and unique_ptr
// needs the full type to delete one.
TerminalWindow::~TerminalWindow() = default;

void TerminalWindow::BuildCard(bool interactive) {
    Image& shade = WindowParts::Shade(*root, "Quiet shade", 0.76f);
    const Rect outline = WindowParts::Grown(Card, {0.003f, 0.0015f});
    Image& edge = PresentationUI::Panel(*root, "Window edge", outline.Min(), outline.Max(), WindowParts::EdgeColor);
    edge.Object().Add<ShadowEffect>(Color{0, 0, 0, 0.32f}, Vec2(0, -13));
    // The canvas's counterpart of the Card test in PointerDown: the shade closes the window, while
    // the edge stands for the card.
    TapTargets(interactive).CloseOutside(shade, edge, [this] { Close(); });

    WindowParts::Glass(*root, "Terminal glass", Card.Min(), Card.Max());
    PresentationUI::Panel(*root, "Glass top glint", {0.095f, Card.YMax() - 0.003f}, {0.865f, Card.YMax() - 0.0023f},
                          {0.75f, 0.94f, 1, 0.22f}, false);
}

void TerminalWindow::Show(Page page) {
    // Only an opening sets backPage. Opened on Settings and moved to Statistics, Back returns to
    // Settings; opened straight on Statistics, Back closes the window.
    if (!Visible()) {
        backPage = page;
        settings->ForgetLanguagePosition();
    }
    // A slider still held, or a document left open, would otherwise carry over to the new page.
    CancelVolumePointer();
    documents->Close();
    currentPage = page;
    for (const Page each : {Page::Settings, Page::Statistics, Page::Author, Page::Privacy})
        PageOf(each).SetShown(each == page);
    root->SetActive(true);
    Refresh();
    fade.Restart();
}

// One call closes one layer: with a document open, the window stays and onClose is not called.
// Visible is not checked, so onClose also runs when the window was already hidden.
void TerminalWindow::Close() {
    CancelVolumePointer();
    if (documents->Visible()) {
        documents->Close();
        return;
    }
    // The canvas may have destroyed the layer before the window is told to close.
    if (root) root->SetActive(false);
    if (host.onClose) host.onClose();
}

void TerminalWindow::Back() {
    if (backPage == Page::Settings)
        Show(Page::Settings);
    else
        Close();
}

void TerminalWindow::Refresh() {
    settings->Refresh();
    stats->Refresh();
    privacy->Refresh();
}

void TerminalWindow::Tick() {
    if (!Visible()) return;
    documents->Tick();
    settings->Tick();
    // The numbers need fitting just while their page is shown; Refresh fits them on the way in.
    if (currentPage == Page::Statistics) stats->Tick();
    fade.Tick();
}

bool TerminalWindow::DocumentVisible() const {
    return documents->Visible();
}

bool TerminalWindow::PointerDown(Vec2 screen, Vec2 size) {
    if (!Visible()) return false;
    CancelVolumePointer();
    if (documents->Visible()) return documents->PointerDown(screen, size);

    // On a screen of 1000 by 2000, a press at (500, 100) becomes (0.5, 0.05). That is below the
    // card's lower edge of 0.08, so it closes the window. The press still counts as taken.
    if (Card.Contains(screen / size))
        PageOf(currentPage).Press(screen / size);
    else
        Close();
    return true;
}

bool TerminalWindow::PointerMove(Vec2 point, Vec2 size) {
    if (Visible())
        settings->DragVolume(point.x / size.x);
    else
        CancelVolumePointer();
    return Visible();
}

// The last point is applied before the slider is let go, so the volume ends where the pointer was
// lifted.
bool TerminalWindow::PointerUp(Vec2 point, Vec2 size) {
    const bool taken = PointerMove(point, size);
    CancelVolumePointer();
    return taken;
}

void TerminalWindow::CancelVolumePointer() {
    settings->ReleaseVolume();
}

bool TerminalWindow::VolumeDragging() const {
    return settings->HoldsVolume();
}

float TerminalWindow::SettingsRowY(int index) {
    return SettingsToggle::RowY(index);
}

Rect TerminalWindow::VolumeArea(int index) {
    return VolumeSlider::Area(index);
}

// The inverse of VolumeSlider::SetFrom. For effects at level 0.5 on 1000 by 2000, the point is
// 0.205 + 0.665 * 0.5 = 0.5375 across and 0.693 up, or (537.5, 1386).
Vec2 TerminalWindow::VolumeScreenPoint(int index, float level, Vec2 size) {
    return size * VolumeArea(index).At({Clamp01(level), 0.5f});
}

TerminalPage& TerminalWindow::PageOf(Page page) const {
    switch (page) {
    case Page::Statistics: return *stats;
    case Page::Author: return *author;
    case Page::Privacy: return *privacy;
    default: return *settings;
    }
}

} // namespace ostravel
