/*
 * Checks which options the parser reads, which scene it falls back on, and that it throws on
 * arguments it cannot use.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace ostravel {
namespace {

CommandLine Parse(std::vector<std::string_view> arguments) {
    return CommandLine::Parse(arguments);
}

TEST(CommandLine, ReadsItsOptions) {
    const CommandLine line = Parse({"--size", "405x900", "--seed", "-7", "--scene", "Prototype"});
    EXPECT_EQ(line.windowSize, Vec2i(405, 900));
    EXPECT_EQ(line.game.seed, -7);
    EXPECT_EQ(line.game.scene, "Prototype");
    EXPECT_EQ(Parse({}).game.scene, "RidazorStartup");
    EXPECT_EQ(Parse({"--feel-drag"}).game.scene, "LuggagePhysicsFeel");
}

TEST(CommandLine, RefusesWhatItCannotHonour) {
    // Values that are absent, malformed, out of range or in conflict. 2147483648 is one more than
    // a 32-bit int holds, and "7x" begins with a valid number.
    const std::vector<std::string_view> cases[] = {
        {"--fast"},        {"--seed"},          {"--seed", "7x"},       {"--seed", "2147483648"},
        {"--size", "900"}, {"--size", "0x900"}, {"--scene", "Nowhere"}, {"--feel-drag", "--scene", "Prototype"},
    };
    // The last argument tells the failing case apart.
    for (const auto& arguments : cases) EXPECT_THROW(Parse(arguments), std::invalid_argument) << arguments.back();
}

} // namespace

} // namespace ostravel
