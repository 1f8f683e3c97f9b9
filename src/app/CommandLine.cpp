/*
 * Turns the program's arguments into a CommandLine and writes the help text. Parse goes through
 * the arguments once, from left to right, and hands each value to a helper that returns a checked
 * result or throws through Reject. What depends on two options at once, the scene and --feel-drag,
 * is settled after the loop, so their order does not matter. Where an option is repeated, the
 * later value replaces the earlier one.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <charconv>

namespace ostravel {
namespace {

constexpr auto FeelScene = "LuggagePhysicsFeel";

template <class... Args>
[[noreturn]] void Reject(fmt::format_string<Args...> format, Args&&... args) {
    throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

std::optional<std::int32_t> ToInt(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The number must fill the whole text: "12x" stops before the end, while "", "+5" and
    // 3000000000 give an error, so each comes back as none. "-7" is accepted.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

std::string ParseScene(std::string_view text) {
    const auto names = SceneNames();
    // Names are compared exactly, so "prototype" is refused where "Prototype" is meant.
    if (std::ranges::count(names, text) == 0)
        Reject("there is no scene called '{}'; choose from {}", text, fmt::join(names, ", "));
    return std::string(text);
}

Vec2i ParseSize(std::string_view text) {
    constexpr int Least = 100, Most = 8192;
    const std::size_t cross = text.find('x');
    // A missing 'x' or an unreadable number becomes 0, which lies below Least, so the one range
    // check that follows catches bad syntax too. "800x600x2" leaves "600x2" for the height, which
    // is no number, and is refused.
    const Vec2i size{ToInt(text.substr(0, cross)).value_or(0),
                     cross == text.npos ? 0 : ToInt(text.substr(cross + 1)).value_or(0)};
    // The clamp works on width and height separately: 9000x500 becomes 8192x500, differs from what
    // was asked and is rejected, not trimmed.
    if (size != glm::clamp(size, Least, Most))
        Reject("--size takes WxH, each from {} to {}, not '{}'", Least, Most, text);
    return size;
}

std::int32_t ParseSeed(std::string_view text) {
    const auto seed = ToInt(text);
    // Tests whether there is a number, not its value, since 0 is a seed that can be given.
    if (!seed) Reject("--seed takes a whole number of 32 bits, not '{}'", text);
    return *seed;
}

} // namespace

CommandLine CommandLine::Parse(std::span<const std::string_view> arguments) {
    CommandLine line;
    std::optional<std::string> scene;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Steps the loop's own index, so that the value is not read again as an option. Whatever
        // follows is taken as the value: in "--seed --help" the second word goes to ParseSeed,
        // which refuses it.
        const auto value = [&] {
            if (++i == arguments.size()) Reject("{} needs a value", option);
            return arguments[i];
        };
        if (option == "--scene")
            scene = ParseScene(value());
        else if (option == "--size")
            line.windowSize = ParseSize(value());
        else if (option == "--seed")
            line.game.seed = ParseSeed(value());
        else if (option == "--feel-drag")
            line.game.feelDrag = true;
        else if (option == "--help")
            line.help = true;
        else
            Reject("unknown option '{}'; try --help", option);
    }
    // A named scene wins; without one --feel-drag brings its own scene, and otherwise the default
    // in GameOptions stays.
    line.game.scene = scene.value_or(line.game.feelDrag ? FeelScene : line.game.scene);
    // Can fail only if --scene named a different scene, because --feel-drag alone has just been
    // given the right one.
    if (line.game.feelDrag && line.game.scene != FeelScene) Reject("--feel-drag plays in {} only", FeelScene);
    return line;
}

std::string CommandLine::Usage() {
    // The whole text is a format string, so a literal brace in it would have to be doubled. The
    // separator repeats the indent before the first scene, which keeps the names in one column.
    return fmt::format("Usage: ostravel [options]\n"
                       "\n"
                       "  --scene NAME   start in that scene, not with the intro\n"
                       "  --size WxH     the window's size; the game keeps to 9:20 inside it\n"
                       "  --seed N       which bag drops where, how and when; see below\n"
                       "  --feel-drag    the development mode that pulls bags without direct touch\n"
                       "  --help         this text\n"
                       "\n"
                       "Scenes:\n  {}\n"
                       "\n"
                       "In the game a seed other than 0 fixes the drops of the first heap, and of each\n"
                       "heap after it (LuggagePhysicsFeel, also after the menu's Play); 0 or none draws\n"
                       "one at random. In a window the frames come when they will, so one seed's heaps\n"
                       "are alike, not the same; only a fixed clock, as in the unit tests, repeats a game.\n"
                       "In Prototype a seed, 0 too, is the pile, the same every time. Each new pile\n"
                       "takes the next seed, except the study, which repeats; the seed last reached is\n"
                       "remembered, and a start without a seed brings that pile back, or the study\n"
                       "(58401) the first time.\n"
                       "LuggagePhysicsPilot, LuggagePhysics48, LuggagePhysicsLikeness and --feel-drag\n"
                       "ignore it.\n",
                       fmt::join(SceneNames(), "\n  "));
}

} // namespace ostravel
