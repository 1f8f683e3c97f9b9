/*
 * Draws a test engine's screen into PNG files, prints what each picture cost and which warnings
 * and errors were logged, and keeps the list that albums add themselves to.
 */
#include "gallery/Gallery.h"

#include "foundation/text/RidazorLocalization.h"

namespace ostravel {

void Gallery::Capture(TestEngine& game, std::string_view name) {
    game.GetEngine().Draw(graphics);
    std::filesystem::create_directories(folder);
    graphics.SaveScreen(folder / fmt::format("{}.png", name));
    const auto drawn = graphics.LastFrame();
    fmt::print("{}.png: {} draw calls, {} triangles\n", name, drawn.drawCalls, drawn.triangles);
    for (const std::string& line : game.Logs().Take(LogLevel::Warning)) fmt::print("    warning: {}\n", line);
    for (const std::string& line : game.Logs().Take(LogLevel::Error)) fmt::print("    error: {}\n", line);
}

void Gallery::CaptureInBothLanguages(TestEngine& game, std::string_view name) {
    for (const char* language : {"ru", "en"}) {
        game.GetPhone().language = language;
        RidazorLocalization::RefreshDeviceLanguage();
        // A frame of no time lets the texts change while the game stands still between the two
        // pictures.
        game.RunFrameOf(0);
        Capture(game, fmt::format("{}-{}", name, language));
    }
}

Album::Album(std::string_view name, void (*shoot)(Gallery&)) : name(name), shoot(shoot) {
    All().push_back(*this);
}

std::vector<Album>& Album::All() {
    // Being local, the list is made on first use, so album constants in other files can register
    // in whatever order they are initialized.
    static std::vector<Album> albums;
    return albums;
}

} // namespace ostravel
