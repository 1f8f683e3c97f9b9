/*
 * Converts sRGB colours to linear light and to bytes.
 */
#include "engine/core/Color.h"

namespace ostravel {
namespace {

float ToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

std::uint8_t ToByte(float channel) {
    // NaN fails the comparison and becomes 0, as negative channels do; 0.5 gives 127.5, which
    // rounds to 128.
    return channel > 0 ? static_cast<std::uint8_t>(RoundToInt(std::min(channel, 1.0f) * 255)) : 0;
}

} // namespace

Vec4 Color::Linear() const {
    return {ToLinear(r), ToLinear(g), ToLinear(b), a};
}

Color32 Color32::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

} // namespace ostravel
