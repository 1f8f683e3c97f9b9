#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace ostravel {

/// An sRGB colour with straight alpha, nominally 0..1 a channel. Arithmetic acts on all four channels.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static const Color White, Black, Clear;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;

    /// The same colour in linear light; alpha stays.
    Vec4 Linear() const;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// A colour as pixels and vertices store it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    /// Clamps and rounds each channel.
    static Color32 From(Color color);
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;
};

} // namespace ostravel
