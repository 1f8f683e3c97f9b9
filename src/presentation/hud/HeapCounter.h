#pragma once

#include "engine/core/Handle.h"

namespace ostravel {

class HeaderBar;
struct Heap;
class SceneObject;
class TextLabel;
class UiRect;

/// Shows how many bags are sorted: the number at once, and a bar that follows it.
class HeapCounter {
public:
    static constexpr int HeapSize = 48;

    HeapCounter(const Heap& heap, const HeaderBar& header) : heap(heap), header(header) {}

    void Build(SceneObject& canvas);
    /// Every frame once it is built. The bar stands still during a pause.
    void Tick();
    void ShowCount();
    /// Empties the bar at once.
    void Reset() { displayedProgress = 0; }

    // None until it is built.
    SceneObject* Panel() const;
    TextLabel* CountText() const { return countText.Get(); }
    float DisplayedProgress() const { return displayedProgress; }

private:
    int SortedCount() const;

    const Heap& heap;
    const HeaderBar& header;
    Handle<UiRect> progressCounter;
    Handle<UiRect> progressFill;
    Handle<TextLabel> countText;
    float displayedProgress = 0;
};

} // namespace ostravel
