/*
 * Turns a shader file into a `ShaderSource` in one pass over its lines. Lines that start with the
 * directive mark change the parser's state or the result; all others are copied to the current
 * stage's text. `Parse` reads the prelude first, then the file, and `Obey` hands each directive on
 * to the method that understands it. Includes are read recursively by the same parser, so their
 * properties and render state land in the same result.
 */
#include "engine/render/ShaderParser.h"

#include "engine/core/InvalidOperation.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"

#include <charconv>
#include <iterator>
#include <map>
#include <sstream>
#include <utility>

namespace ostravel {
namespace {

using Type = ShaderSource::Type;
template <class T>
using Choices = std::map<std::string, T>;

constexpr std::string_view DirectiveMark = "//!";

const Choices<Type> Types{
    {"float", Type::Float}, {"vector", Type::Vector}, {"color", Type::Color}, {"texture", Type::Texture}};
const Choices<RenderState::Blend> Blends{
    {"off", RenderState::Blend::Off}, {"alpha", RenderState::Blend::Alpha}, {"additive", RenderState::Blend::Additive}};
const Choices<RenderState::Cull> Culls{
    {"back", RenderState::Cull::Back}, {"front", RenderState::Cull::Front}, {"off", RenderState::Cull::Off}};
const Choices<RenderState::Stencil> Stencils{{"mark", RenderState::Stencil::Mark},
                                             {"outside", RenderState::Stencil::Outside}};
// Keys are compared with the joined words, so the order counts: "test write" is known, "write
// test" is not.
const Choices<std::pair<bool, bool>> DepthUses{
    {"test write", {true, true}}, {"test", {true, false}}, {"write", {false, true}}, {"off", {false, false}}};
const Choices<bool> Switches{{"on", true}, {"off", false}};
const Choices<bool> Orders{{"any", true}, {"depth", false}};

template <class T>
T Choose(const Choices<T>& choices, const std::string& word) {
    const auto found = choices.find(word);
    if (found == choices.end()) throw InvalidOperation("Unknown word in a shader directive: " + word);
    return found->second;
}

template <class T>
T Number(const std::string& word) {
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // `from_chars` stops at the first character it cannot use, so the end must be the string's
    // terminator: "12" passes, "12px" throws. Reading `*end` is allowed because a `std::string` is
    // null-terminated.
    if (error != std::errc() || *end != '\0') throw InvalidOperation("Not a number in a shader directive: " + word);
    return number;
}

// Puts exactly one space between words, so extra blanks in a directive don't matter to the tables
// or to names.
std::string Joined(std::span<const std::string> words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

} // namespace

ShaderSource ShaderParser::Parse(const std::filesystem::path& file) {
    ShaderParser parser;
    // Comes first so that the prelude's common text precedes everything the shader itself adds.
    parser.Include("Shaders/Prelude");
    parser.ReadFile(file);
    if (parser.source.name.empty()) throw InvalidOperation("The shader has no name");
    // Checked only after the whole file is read, so the effect may be named before its property is
    // declared. Textures get no default and therefore don't pass.
    if (const auto effect = parser.source.effect; effect && !parser.source.defaults.Has(*effect))
        throw InvalidOperation("The shader's effect is not one of its properties");
    return std::move(parser.source);
}

void ShaderParser::ReadFile(const std::filesystem::path& file) {
    std::istringstream lines(FileSystem::Disk().Read(file));
    for (std::string line; std::getline(lines, line);) {
        // The mark must be the very start of the line; an indented one is copied as ordinary
        // shader text.
        if (!line.starts_with(DirectiveMark)) {
            source.*stage += line + '\n';
            continue;
        }
        std::istringstream rest(line.substr(DirectiveMark.size()));
        const std::vector<std::string> words(std::istream_iterator<std::string>(rest), {});
        // A mark with nothing after it is skipped. `words` owns the strings that the span refers
        // to, so it must live until `Obey` returns.
        if (!words.empty()) Obey(words.front(), Words(words).subspan(1));
    }
}

void ShaderParser::Include(const std::string& path) {
    if (std::ranges::count(included, path) > 0) return;
    // Noted before the file is read, so files that include each other don't recurse forever. A
    // second include of the same path adds nothing.
    included.push_back(path);
    const auto file = Resources::Locate(path, {".inc"});
    if (!file) throw InvalidOperation("Missing shader include: " + path);
    // An included file starts in the common text, and its own stage changes end with it. After an
    // include within the vertex stage, the outer file's next lines go to the vertex text again.
    const auto outerStage = std::exchange(stage, &ShaderSource::common);
    ReadFile(*file);
    stage = outerStage;
}

void ShaderParser::Obey(const std::string& directive, Words arguments) {
    if (directive == "vertex")
        stage = &ShaderSource::vertex;
    else if (directive == "fragment")
        stage = &ShaderSource::fragment;
    else if (directive == "include")
        Include(Joined(arguments));
    else if (directive == "name")
        source.name = Joined(arguments);
    else if (directive == "queue")
        source.queue = Number<int>(Joined(arguments));
    else if (directive == "effect")
        source.effect = PropertyId(Joined(arguments));
    else if (directive == "order")
        source.anyOrder = Choose(Orders, Joined(arguments));
    else if (Types.contains(directive))
        Declare(Types.at(directive), arguments);
    else
        SetState(directive, arguments);
}

void ShaderParser::SetState(const std::string& directive, Words arguments) {
    RenderState& state = source.state;
    const std::string value = Joined(arguments);
    if (directive == "blend")
        state.blend = Choose(Blends, value);
    else if (directive == "cull")
        state.cull = Choose(Culls, value);
    else if (directive == "depth")
        std::tie(state.testsDepth, state.writesDepth) = Choose(DepthUses, value);
    else if (directive == "colormask")
        state.writesColor = Choose(Switches, value);
    else if (directive == "stencil")
        SetStencil(arguments);
    else
        throw InvalidOperation("Unknown shader directive: " + directive);
}

void ShaderParser::SetStencil(Words arguments) {
    if (arguments.size() != 2) throw InvalidOperation("A stencil directive needs a use and its bits");
    source.state.stencil = Choose(Stencils, arguments[0]);
    // A leading underscore marks a property that supplies the bits; any other word must be a whole
    // number.
    if (arguments[1].starts_with('_'))
        source.state.stencilProperty = PropertyId(arguments[1]);
    else
        source.state.stencilBits = Number<int>(arguments[1]);
}

// Records a property and its default. The arguments are the name, up to four numbers and, except
// for textures, an optional closing "instanced".
void ShaderParser::Declare(Type type, Words arguments) {
    if (arguments.empty()) throw InvalidOperation("A shader property needs a name");
    const PropertyId id(arguments.front());
    const bool instanced = type != Type::Texture && arguments.back() == "instanced";
    (instanced ? source.instanced : source.shared).push_back({id, type});
    // Tested after the insertion: the sixth instanced property is accepted and the seventh throws.
    if (source.instanced.size() > ShaderSource::MaxInstancedProperties)
        throw InvalidOperation("Too many instanced shader properties");

    Vec4 value;
    // Leaves out the name and, if present, the closing word: "_Tint 1 0.5 0 1 instanced" has six
    // arguments, of which four are values. Numbers beyond the fourth are not read, and components
    // without a number keep the vector's initial value.
    const int count = std::min(4, static_cast<int>(arguments.size()) - (instanced ? 2 : 1));
    for (int i = 0; i < count; ++i) value[i] = Number<float>(arguments[i + 1]);
    // The colour overload is needed so that the shader receives the default in linear light, while
    // a vector's numbers pass unchanged.
    if (type == Type::Color)
        source.defaults.Set(id, Color{value.x, value.y, value.z, value.w});
    else if (type != Type::Texture)
        source.defaults.Set(id, value);
}

} // namespace ostravel
