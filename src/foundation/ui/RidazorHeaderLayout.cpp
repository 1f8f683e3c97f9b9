/*
 * Sets out the header's buttons and counter. Margins and button sides are design units that Unit
 * turns into pixels, then divided by the screen's size to give fractions. GameplayArea takes its
 * column from Area and its height from CounterArea, which itself asks Area where slot 2 begins.
 */
#include "foundation/ui/RidazorHeaderLayout.h"

namespace ostravel {
namespace {

// In layout units.
constexpr float DesignWidth = 360;
constexpr float ButtonSide = 44;
constexpr float SlotStep = 52;
constexpr float SideMargin = 12;
constexpr float TopMargin = 8;

// In fractions of the screen.
constexpr float CounterLeft = 0.046f;
constexpr float CounterLeastTopMargin = 0.01f;
constexpr float CounterWidth = 0.389f;
constexpr float CounterHeight = 0.065f;

constexpr int LeftmostSlot = 2;

} // namespace

float RidazorHeaderLayout::Unit(Vec2 size) {
    return std::max(1.0f, size.x / DesignWidth);
}

Rect RidazorHeaderLayout::Area(int slot, Vec2 size, const Rect& safe) {
    const float unit = Unit(size);
    const float side = ButtonSide * unit;
    // The button's top right corner in pixels. On a screen 1080 wide and wholly safe, the unit is
    // 3 and slot 2 ends at 1080 - (104 + 12) * 3 = 732.
    const Vec2 topRight = size * safe.Max() - Vec2(SlotStep * slot + SideMargin, TopMargin) * unit;
    return {(topRight.x - side) / size.x, (topRight.y - side) / size.y, side / size.x, side / size.y};
}

Rect RidazorHeaderLayout::CounterArea(Vec2 size, const Rect& safe) {
    const float unit = Unit(size);
    const float left = safe.x + CounterLeft;
    const float top = safe.YMax() - std::max(CounterLeastTopMargin, TopMargin * unit / size.y);
    // Gives up width before it comes within a side margin of slot 2.
    const float right = std::min(left + CounterWidth, Area(LeftmostSlot, size, safe).x - SideMargin * unit / size.x);
    return {left, top - CounterHeight, right - left, CounterHeight};
}

Rect RidazorHeaderLayout::GameplayArea(int slot, Vec2 size, const Rect& safe) {
    Rect area = Area(slot, size, safe);
    area.y = CounterArea(size, safe).Center().y - area.height / 2;
    return area;
}

} // namespace ostravel
