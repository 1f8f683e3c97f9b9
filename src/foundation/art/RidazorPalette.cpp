/*
 * Turns hex text and computed values into the colours of bags, lanes and scenery. The same parser
 * serves the constants at compile time and Hex at run time. Lane colours are derived from the bag
 * colours, so a change to a bag's colour moves its lane's too.
 */
#include "foundation/art/RidazorPalette.h"

#include "engine/core/Math.h"

#include <array>

namespace ostravel {
namespace {

constexpr int NoDigit = -1;

constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return NoDigit;
}

constexpr Color Parse(std::string_view hex) {
    // Five characters count as two digits a channel here and then fail the length test below.
    const std::size_t digits = hex.size() > 4 ? 2 : 1; // of one channel; a single one is doubled
    if (hex.size() != 3 * digits && hex.size() != 4 * digits) return Color::Clear;

    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i < hex.size(); i += digits) {
        const int high = HexDigit(hex[i]);
        // With one digit a channel both reads hit the same character, so "F80" gives 255, 136 and
        // 0.
        const int low = HexDigit(hex[i + digits - 1]);
        if (high == NoDigit || low == NoDigit) return Color::Clear;
        channels[i / digits] = static_cast<float>(high * 16 + low) / 255;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

/// For hues from blue (240 degrees) to magenta (300).
constexpr Color Violet(float hue, float saturation, float value) {
    // Blue holds the full value, green the least, and red climbs with the hue. Violet(292, 0.72,
    // 0.96) has a least of 0.2688 and red 52/60 of the way up, about 0.868.
    const float least = value * (1 - saturation);
    return {Lerp(least, value, InverseLerp(240, 300, hue)), least, value};
}

} // namespace

// Being constinit, these are ready before any dynamic initialiser runs.
constinit const Color RidazorPalette::NightSky = Parse("10192F");
constinit const Color RidazorPalette::WindowBlue = Parse("172B4A");
constinit const Color RidazorPalette::ApronBlue = Parse("203B5A");
constinit const Color RidazorPalette::Floor = Parse("182238");
constinit const Color RidazorPalette::TechnicalWall = Parse("26354A");
constinit const Color RidazorPalette::TechnicalWallLight = Parse("364A62");
constinit const Color RidazorPalette::PlatformRim = Parse("53677A");
constinit const Color RidazorPalette::PlatformSurface = Parse("35485A");
constinit const Color RidazorPalette::BeltBase = Parse("1C2634");
constinit const Color RidazorPalette::BeltRoller = Parse("5C6874");
constinit const Color RidazorPalette::Shadow{0.025f, 0.035f, 0.07f, 0.46f};
constinit const Color RidazorPalette::WarmLight = Parse("FFD691");
constinit const Color RidazorPalette::MutedLight = Parse("5D6872");

Color RidazorPalette::ForBag(BagColorId color) {
    static constexpr std::array Colors{Parse("3E8FF2"), Parse("4FC487"), Parse("F4C84A"), Violet(292, 0.72f, 0.96f)};
    // The order of Colors must follow the enum's values. A negative value becomes a huge index and
    // also ends in White.
    const auto index = static_cast<std::size_t>(color);
    return index < Colors.size() ? Colors[index] : Color::White;
}

Color RidazorPalette::ForLane(BagColorId color) {
    return Lighten(ForBag(color), 0.06f);
}

Color RidazorPalette::Darken(Color color, float amount) {
    const Color ink{0.03f, 0.04f, 0.07f};
    amount = Clamp01(amount);
    // The ink has an alpha of its own, so the colour's is put back after mixing.
    return (color * (1 - amount) + ink * amount).WithAlpha(color.a);
}

Color RidazorPalette::Lighten(Color color, float amount) {
    return Lerp(color, Color::White, amount);
}

Color RidazorPalette::Hex(std::string_view hex) {
    return Parse(hex);
}

} // namespace ostravel
