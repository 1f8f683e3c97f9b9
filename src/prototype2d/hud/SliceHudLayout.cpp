/*
 * Computes the three panel rectangles from the screen size, the safe area and a unit length. The
 * safe area is first clipped to the screen, and its y, counted from the bottom, is turned into
 * distances from the top. Sizes in units are capped by shares of the safe area, so that small
 * screens still hold the row.
 */
#include "prototype2d/hud/SliceHudLayout.h"

namespace ostravel {
namespace {

constexpr float MinimumSafeDimension = 1;

Rect SanitizeSafeArea(Vec2 screen, Rect safeArea) {
    const Vec2 min = glm::clamp(safeArea.Min(), Vec2(), screen);
    // Using min as the lower bound keeps the size from going negative when the area lies off the
    // screen.
    const Rect visible = Rect::FromCorners(min, glm::clamp(safeArea.Max(), min, screen));
    const bool usable = visible.width >= MinimumSafeDimension && visible.height >= MinimumSafeDimension;
    // An area under one pixel either way, such as an all-zero one, gives way to the whole screen.
    return usable ? visible : Rect::FromCorners({}, screen);
}

} // namespace

SliceHudLayout SliceHudLayout::Calculate(int screenWidth, int screenHeight, Rect safeArea, float unit) {
    const Vec2 screen(std::max(1, screenWidth), std::max(1, screenHeight));
    const Rect safe = SanitizeSafeArea(screen, safeArea);

    const float margin = std::min(0.06f * safe.width, 0.22f * unit);
    const float left = safe.x + margin;
    const float right = safe.XMax() - margin;
    const float contentWidth = std::max(1.0f, right - left);
    const float rowHeight = std::min(0.12f * safe.height, 0.72f * unit);
    const float topInset = screen.y - safe.YMax();
    const float top = topInset + std::min(0.18f * unit, 0.03f * safe.height);
    // At least 156 pixels, but never over 35% of the content: with 381 pixels of content the
    // button gets about 133.
    const float buttonWidth = std::min(std::max(2.9f * unit, 156.0f), 0.35f * contentWidth);
    const float gap = std::min(0.18f * unit, 0.025f * contentWidth);

    return {
        .Status = {left, top, std::max(1.0f, right - buttonWidth - gap - left), rowHeight},
        .RestartButton = {right - buttonWidth, top, buttonWidth, rowHeight},
        .Hint = {left, std::max(topInset, screen.y - safe.y - 1.02f * unit), contentWidth, rowHeight},
    };
}

} // namespace ostravel
