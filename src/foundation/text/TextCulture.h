#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace ostravel {

/// What may fill a placeholder.
struct TextArgument {
    TextArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    TextArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    TextArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string(text)) {}

    std::variant<std::int64_t, double, std::string> value;
};

/// How a language writes numbers.
struct TextCulture {
    static const TextCulture Russian, English;

    /// Fills placeholders of the form "{index,width:format}", where width and format may be left out. A negative width
    /// pads on the right. The formats are D (least digits), F (decimals), N (decimals, with grouped thousands), each
    /// with a count, and patterns of zeros such as "00" or "0.00". Doubled braces stand for themselves. Throws for a
    /// placeholder that is malformed or has no argument.
    std::string Format(std::string_view pattern, std::span<const TextArgument> arguments) const;

    std::string_view name;
    std::string_view decimalMark;
    std::string_view groupMark;
};

inline constexpr TextCulture TextCulture::Russian{"ru-RU", ",", "\u00A0"};
inline constexpr TextCulture TextCulture::English{"en-US", ".", ","};

} // namespace ostravel
