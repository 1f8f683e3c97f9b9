#include "presentation/hud/HeapCounter.h"

#include "engine/ui/TextLabel.h"
#include "foundation/AdGamePause.h"
#include "foundation/ui/PresentationUI.h"
#include "pilot/heap/Heap.h"
#include "presentation/hud/HeaderBar.h"

namespace ostravel {
namespace {

using UI = PresentationUI;

constexpr float BarSpeed = 1.6f; // its own lengths a second

} // namespace

void HeapCounter::Build(SceneObject& canvas) {
    const Rect area = header.CounterArea();
    Image& edge = UI::Panel(canvas, "Luggage progress edge", area.Min(), area.Max(), {0.3f, 0.48f, 0.53f, 0.8f});
    progressCounter = edge.GetRect();
    UI::Panel(edge, "Counter glass", {0.005f, 0.007f}, {0.995f, 0.993f}, {0.065f, 0.13f, 0.2f, 0.98f});
    UI::Icon(edge, "LuggageCluster", {0.02f, 0.09f}, {0.32f, 0.98f});
    // On a screen narrower than the header's design the buttons keep their size and squeeze the counter, so both
    // numbers shrink to stay whole rather than wrap out of sight.
    countText = UI::Label(edge, "0", {0.34f, 0.27f}, {0.65f, 0.91f}, 72, true);
    countText->SetAlignment(TextAlign::Left);
    countText->SetBestFit(24, 72);
    TextLabel& total = UI::Label(edge, "/ 48", {0.66f, 0.25f}, {0.94f, 0.86f}, 44, true);
    total.SetColor({0.63f, 0.76f, 0.8f, 1});
    total.SetWraps(false);
    total.SetBestFit(14, 44);
    Image& track = UI::Panel(edge, "Progress track", {0.34f, 0.13f}, {0.92f, 0.18f}, {0.25f, 0.35f, 0.44f, 1});
    progressFill = UI::Panel(track, "Sorted progress", {0, 0}, {0, 0}, UI::Mint).GetRect();
}

void HeapCounter::Tick() {
    progressCounter->SetAnchors(header.CounterArea());
    const float target = static_cast<float>(SortedCount()) / HeapSize;
    displayedProgress = MoveTowards(displayedProgress, target, BarSpeed * AdGamePause::UnscaledDeltaTime());
    progressFill->SetAnchorMax({displayedProgress, 1});
}

void HeapCounter::ShowCount() {
    if (countText) countText->SetText(std::to_string(SortedCount()));
}

SceneObject* HeapCounter::Panel() const {
    return progressCounter ? &progressCounter->Object() : nullptr;
}

int HeapCounter::SortedCount() const {
    // Between two heaps the remaining count is still that of the old one.
    return heap.bags.empty() ? 0 : HeapSize - heap.RemainingCount;
}

} // namespace ostravel
