/*
 * Expands a pattern by copying its plain characters and replacing each placeholder, which is split
 * into index, width and format. A number is first written with a plain point, then cut there and
 * put together again with leading zeros, group marks and the culture's decimal mark. Text
 * arguments ignore the format but are still padded. Whatever cannot be understood ends in Reject,
 * which throws.
 */
#include "foundation/text/TextCulture.h"

#include "engine/core/InvalidOperation.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace ostravel {
namespace {

struct NumberStyle {
    int leastDigits = 1;
    std::optional<int> decimals; // none for as many as it takes
    bool grouped = false;
};

[[noreturn]] void Reject(std::string_view text) {
    throw InvalidOperation(fmt::format("Invalid placeholder in a text: {}", text));
}

// The whole text has to be a number, so "3x" and an empty text are rejected. The limit also bounds
// the padding and digits that a pattern can ask for.
int ToInt(std::string_view text) {
    constexpr int Limit = 1000;
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end() || value < -Limit || value > Limit) Reject(text);
    return value;
}

/// What stands before the mark, and what after it.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char mark) {
    // Without the mark, the first part is the whole text and the second is empty.
    const std::size_t at = text.find(mark);
    return {text.substr(0, at), at == text.npos ? std::string_view() : text.substr(at + 1)};
}

NumberStyle StyleOf(std::string_view format) {
    if (format.empty()) return {};
    // "00" gives two least digits and no decimals; "0.00" gives one least digit and two decimals.
    if (format.find_first_not_of("0.") == format.npos) {
        const auto [whole, fraction] = Split(format, '.');
        return {static_cast<int>(whole.size()), static_cast<int>(fraction.size())};
    }
    // "N" alone takes the usual two decimals, "N0" takes none, and a negative count is raised to
    // 0.
    const auto count = [&](int usual) { return format.size() > 1 ? std::max(ToInt(format.substr(1)), 0) : usual; };
    switch (std::toupper(static_cast<unsigned char>(format.front()))) {
    case 'D': return {count(1), 0};
    case 'F': return {1, count(2)};
    case 'N': return {1, count(2), true};
    default: Reject(format);
    }
}

std::string PlainDigits(const TextArgument& number, std::optional<int> decimals) {
    if (const auto* real = std::get_if<double>(&number.value))
        return decimals ? fmt::format("{:.{}f}", *real, *decimals) : fmt::format("{:.7g}", *real);
    // An integer has a point in any case: 5 becomes "5.00" with two decimals and "5." with none.
    // Written then finds an empty fraction and leaves the mark out.
    return fmt::format("{}.{}", std::get<std::int64_t>(number.value), std::string(decimals.value_or(0), '0'));
}

std::string Written(const TextArgument& argument, std::string_view format, const TextCulture& culture) {
    if (const auto* text = std::get_if<std::string>(&argument.value)) return *text;
    const NumberStyle style = StyleOf(format);
    const std::string plain = PlainDigits(argument, style.decimals);
    const bool negative = plain.starts_with('-');
    // Skips one character for a minus, so that the sign does not count as a digit: -5 with D3
    // becomes "-005".
    const auto [whole, fraction] = Split(std::string_view(plain).substr(negative), '.');
    std::string text = fmt::format("{:0>{}}", whole, style.leastDigits);
    // Works from the right, so that an inserted mark does not shift the places still to come:
    // 1234567 gets marks at 4 and then at 1. Stopping above 0 keeps 123 from starting with a mark.
    if (style.grouped)
        for (std::ptrdiff_t at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, culture.groupMark);
    if (!fraction.empty()) text.append(culture.decimalMark).append(fraction);
    return negative ? "-" + text : text;
}

// The width is a minimum, so longer text is not cut.
std::string Padded(const std::string& text, int width) {
    return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

std::string Filled(std::string_view placeholder, std::span<const TextArgument> arguments, const TextCulture& culture) {
    // "0,8:F1" is cut at the colon first, then "0,8" at the comma, giving index 0, width 8 and
    // format F1.
    const auto [head, format] = Split(placeholder, ':');
    const auto [indexText, width] = Split(head, ',');
    const int index = ToInt(indexText);
    if (index < 0 || index >= std::ssize(arguments)) Reject(placeholder);
    return Padded(Written(arguments[index], format, culture), width.empty() ? 0 : ToInt(width));
}

} // namespace

std::string TextCulture::Format(std::string_view pattern, std::span<const TextArgument> arguments) const {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        // Doubled braces must be tested before single ones, or "{{" would open a placeholder. The
        // extra step here and the loop's own step pass both characters.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += pattern[at++];
        } else if (rest.front() == '{' || rest.front() == '}') {
            const std::size_t close = rest.find('}');
            // A distance of 0 means a closing brace with no opening one before it.
            if (close == 0 || close == rest.npos) Reject(pattern);
            text += Filled(rest.substr(1, close - 1), arguments, *this);
            at += close;
        } else {
            text += rest.front();
        }
    }
    return text;
}

} // namespace ostravel
