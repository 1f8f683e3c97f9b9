#pragma once

#include "menus/settings/TerminalPage.h"

namespace ostravel {

/// The player's lifetime totals.
class StatisticsPage final : public TerminalPage {
public:
    explicit StatisticsPage(const Frame& frame);

    void Refresh();
    /// Fits the numbers again when the screen has changed.
    void Tick();

private:
    void FitNumbers();

    Handle<TextLabel> heaps, baggage;
    Vec2 measuredStatisticsSize; // of the heaps' label at the last fit
};

} // namespace ostravel
