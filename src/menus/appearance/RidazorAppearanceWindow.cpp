/*
 * Puts the card, its two tabs and their pages together and steers them. Choices are stored at
 * once, and Refresh then brings the tabs and both pages up to date, setting the card height of the
 * current page on the way. A pointer position comes in as pixels, is divided by the surface size
 * and turned into card units by the layout, then goes to the card's buttons and, if none takes it,
 * to the weather page. Tick drives the layout, the fade and the weather controls, and does nothing
 * while the window is hidden.
 */
#include "menus/appearance/RidazorAppearanceWindow.h"

#include "foundation/preferences/RidazorAppearancePreferences.h"
#include "foundation/ui/PresentationUI.h"
#include "menus/appearance/RidazorAppearanceGlyph.h"
#include "menus/appearance/RidazorAppearancePointerRelay.h"
#include "menus/appearance/RidazorAppearancePreviewLifetime.h"
#include "menus/appearance/ThemeChoices.h"
#include "menus/appearance/WeatherControls.h"
#include "menus/controls/WindowParts.h"

namespace ostravel {
namespace {

constexpr float FadeSeconds = 0.18f;
constexpr Color CurrentTab{0.18f, 0.32f, 0.38f, 1};

Rect TitleArea(Vec2 card) {
    return {16, 15, card.x - 72, 38};
}

Rect CloseArea(Vec2 card) {
    return {card.x - 56, 6, 44, 44};
}

// Measured from the bottom of the card, so the button moves when the pages differ in height.
Rect DoneArea(Vec2 card) {
    return {16, card.y - 62, card.x - 32, 46};
}

} // namespace

// The card must be built before SelectPage, which refreshes the tabs and both pages.
RidazorAppearanceWindow::RidazorAppearanceWindow(SceneObject& parent, std::function<void()> onClose, bool interactive)
    : root(WindowParts::Layer(parent, "Ridazor appearance window")), fade(*root, FadeSeconds),
      onClose(std::move(onClose)) {
    PresentationUI::Panel(*root, "Appearance quiet shade", {0, 0}, {1, 1}, {0.005f, 0.025f, 0.055f, 0.67f}, false);
    BuildCard();
    root->Add<RidazorAppearancePreviewLifetime>(*this);
    root->Add<Image>(Color::Clear).SetTakesHits(interactive);
    if (interactive) root->Add<RidazorAppearancePointerRelay>(*this);
    root->SetActive(false);
    SelectPage(Page::Background);
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
RidazorAppearanceWindow::~RidazorAppearanceWindow() = default;

void RidazorAppearanceWindow::BuildCard() {
    const auto close = [this] { Close(); };
    card = std::make_unique<AppearanceCard>(*root);
    card->Label(card->Object(), "appearance.title", TitleArea, {.size = 25, .heading = true});
    card->ActionButton("×", CloseArea, {.font = 26}, close);
    AddTab(Page::Background, "appearance.tab.background", "cloud-moon");
    AddTab(Page::Weather, "appearance.tab.weather", "rain");
    backgrounds = std::make_unique<ThemeChoices>(*card, [this](RidazorTheme theme) { SelectTheme(theme); });
    weather = std::make_unique<WeatherControls>(*card);
    // Added after everything else, so the card tries it first when a press comes.
    card->ActionButton("appearance.done", DoneArea, {.font = 18, .primary = true}, [this] { FinishAppearance(); });
}

void RidazorAppearanceWindow::AddTab(Page page, std::string_view key, std::string symbol) {
    const int slot = static_cast<int>(page);
    const auto area = [slot](Vec2 size) {
        // On a card of 328 each tab is 146 wide. They start at 16 and 166, leaving 4 between them
        // and 16 at the right edge.
        const float width = (size.x - 36) / 2;
        return Rect{16 + slot * (width + 4), 64, width, 42};
    };
    Image& tab = card->ActionButton(key, area, {.font = 15, .shrinks = true}, [this, page] { SelectPage(page); });
    // Moves the caption's left edge to 0.22, clear of the icon, which ends at 0.2.
    PresentationUI::Caption(tab).GetRect().SetAnchorMin({0.22f, 0.03f});
    PresentationUI::Draw<RidazorAppearanceGlyph>(tab, "Tab icon", {0.06f, 0.25f}, {0.2f, 0.75f},
                                                 {0.67f, 0.84f, 0.86f, 1})
        .Symbol = std::move(symbol);
    tabs.at(slot) = tab;
}

void RidazorAppearanceWindow::Show() {
    CancelPointer();
    root->SetActive(true);
    root->MoveToFront();
    fade.Restart();
    // Tick skips a hidden window, so the surface may have changed since the last layout.
    card->Layout().Force();
    Refresh();
}

void RidazorAppearanceWindow::Close() {
    // Closing twice runs `onClose` once. It is called last, when Visible already answers false.
    if (!Visible()) return;
    CancelPointer();
    root->SetActive(false);
    if (onClose) onClose();
}

/// Everything was stored as it was chosen, so done is only a close.
void RidazorAppearanceWindow::FinishAppearance() {
    Close();
}

void RidazorAppearanceWindow::SelectPage(Page page) {
    CancelPointer();
    currentPage = page;
    Refresh();
    // Follows the refresh, so that the fonts are fitted with the new page in place, even when both
    // pages have the same height.
    card->Layout().Force();
}

void RidazorAppearanceWindow::SelectTheme(RidazorTheme theme) {
    CancelPointer();
    RidazorAppearancePreferences::SetTheme(theme);
    Refresh();
}

void RidazorAppearanceWindow::SetRainEnabled(bool value) {
    RidazorAppearancePreferences::SetRainEnabled(value);
    Refresh();
}

void RidazorAppearanceWindow::SetSafeArea(Rect normalized) {
    card->Layout().SetSafeArea(normalized);
}

void RidazorAppearanceWindow::QueueLanguageRefresh() {
    CancelPointer();
    // Several changes before the next Tick lead to a single refresh. While the window is hidden,
    // the flag waits.
    languageRefreshPending = true;
}

void RidazorAppearanceWindow::Tick() {
    if (!Visible()) return;
    AppearanceLayout& layout = card->Layout();
    // Clears the flag as it reads it. The layout is forced after the refresh, since shrinking
    // labels have to measure the new texts.
    if (std::exchange(languageRefreshPending, false)) {
        Refresh();
        layout.Force();
    }
    layout.Update(layout.CurrentSize());
    fade.Tick();
    weather->Tick();
}

void RidazorAppearanceWindow::Refresh() {
    UpdatePageVisibility();
    for (std::size_t i = 0; i < tabs.size(); ++i)
        tabs[i]->SetColor(static_cast<Page>(i) == currentPage ? CurrentTab : AppearanceCard::ButtonColor);
    backgrounds->Refresh();
    weather->Refresh();
}

void RidazorAppearanceWindow::UpdatePageVisibility() {
    const bool onWeather = currentPage == Page::Weather;
    backgrounds->SetShown(!onWeather);
    weather->SetShown(onWeather);
    card->Layout().SetCardHeight(onWeather ? WeatherControls::CardHeight : ThemeChoices::CardHeight);
}

Rect RidazorAppearanceWindow::ScreenCard() const {
    return card->Layout().ScreenCard();
}

bool RidazorAppearanceWindow::PointerDown(Vec2 point, Vec2 size) {
    if (!Visible()) return false;
    // Brings the areas up to date for this surface before anything is tested against them.
    card->Layout().Update(size);
    CancelPointer();
    // A press beside the card closes the window and still counts as taken.
    if (!ScreenCard().Contains(point / size)) {
        Close();
        return true;
    }
    // With a card of 328 by 524 centred on 1080 by 1920 pixels, a press at (540, 960) becomes
    // (0.5, 0.5) and then (164, 262).
    const Vec2 local = card->Layout().ToLocal(point / size);
    if (!card->Press(local)) weather->Press(local);
    return true;
}

bool RidazorAppearanceWindow::PointerMove(Vec2 point, Vec2 size) {
    if (!Visible()) return false;
    // Only x is passed on, so it makes no difference how far the finger strays up or down.
    weather->SetSlider(card->Layout().ToLocal(point / size).x);
    return true;
}

bool RidazorAppearanceWindow::PointerUp(Vec2 point, Vec2 size) {
    if (Visible()) card->Layout().Update(size);
    // The release counts as a last move, so the slider gets the final position before it is let
    // go. The letting go happens even when the window is hidden.
    const bool taken = PointerMove(point, size);
    CancelPointer();
    return taken;
}

void RidazorAppearanceWindow::CancelPointer() {
    weather->Release();
}

bool RidazorAppearanceWindow::HasPointerCapture() const {
    return weather->HoldsSlider();
}

} // namespace ostravel
