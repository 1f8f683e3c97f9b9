/*
 * Shows two stored totals as large grouped numbers and keeps them inside their labels. Refresh
 * reads the totals, writes the texts and fits them; Tick fits them again only when the heaps'
 * label has changed size. Each fit starts from the authored font size and shrinks from there.
 */
#include "menus/settings/StatisticsPage.h"

#include "foundation/text/RidazorLocalization.h"
#include "foundation/ui/PresentationUI.h"
#include "menus/LocalRidazorStats.h"

namespace ostravel {
namespace {

constexpr int HeapsSize = 166, BaggageSize = 90, SmallestSize = 32;

std::string Grouped(std::int64_t total) {
    return RidazorLocalization::Culture().Format("{0:N0}", std::array{TextArgument(total)});
}

// Starts again from the authored size, so a number shrunk earlier can grow back when it gets more
// room. It then goes down a point at a time until both height and width fit, or stops at
// SmallestSize even if the text is still too large.
void Fit(TextLabel& number, int authoredSize) {
    const Vec2 room = number.GetRect().Size();
    number.SetFontSize(authoredSize);
    while (number.FontSize() > SmallestSize && (number.PreferredHeight() > room.y || number.PreferredWidth() > room.x))
        number.SetFontSize(number.FontSize() - 1);
}

} // namespace

StatisticsPage::StatisticsPage(const Frame& frame) : TerminalPage(frame, "Statistics page") {
    AddHeading("menu.ostravels");
    PresentationUI::Icon(Root(), "LuggageCluster", {0.37f, 0.657f}, {0.63f, 0.762f});
    heaps = PresentationUI::Label(Root(), "0", {0.13f, 0.565f}, {0.87f, 0.659f}, HeapsSize, true);
    AddText("menu.piles_sorted", {0.13f, 0.52f}, {0.87f, 0.566f}, 39);
    PresentationUI::Panel(Root(), "Statistic divider", {0.22f, 0.496f}, {0.78f, 0.497f}, {0.4f, 0.63f, 0.7f, 0.2f},
                          false);
    baggage = PresentationUI::Label(Root(), "0", {0.13f, 0.41f}, {0.87f, 0.491f}, BaggageSize, true);
    AddText("menu.bags_sorted", {0.1f, 0.368f}, {0.9f, 0.414f}, 34);
    AddText("menu.on_device", {0.13f, 0.293f}, {0.87f, 0.34f}, 29).SetColor({0.55f, 0.69f, 0.74f, 1});
    AddPrimaryAction("menu.back", {0.13f, 0.188f, 0.74f, 0.065f}, frame.back);
}

void StatisticsPage::Refresh() {
    const LocalRidazorStats& stats = LocalRidazorStats::Instance();
    heaps->SetText(Grouped(stats.Heaps()));
    baggage->SetText(Grouped(stats.Baggage()));
    FitNumbers();
}

// Both labels are anchored to fractions of the same page, so the size of one tells of a change in
// both.
void StatisticsPage::Tick() {
    if (heaps->GetRect().Size() != measuredStatisticsSize) FitNumbers();
}

void StatisticsPage::FitNumbers() {
    const Vec2 size = heaps->GetRect().Size();
    // In a label without room every text would shrink to SmallestSize. Leaving before the size is
    // stored keeps an empty one from counting as fitted.
    if (size.x <= 0 || size.y <= 0) return;
    measuredStatisticsSize = size;
    Fit(*heaps, HeapsSize);
    Fit(*baggage, BaggageSize);
}

} // namespace ostravel
