/*
 * Shoots the chosen albums one after another while a single offscreen window stays open, each with
 * a Gallery of its own on the same folder. An exception ends the run with status 1.
 */
#include "engine/host/Application.h"
#include "engine/host/Window.h"
#include "gallery/Gallery.h"

using namespace ostravel;

// gallery_tool [word]: shoots the albums whose names hold the word, or all. "--list" names them.
int main(int argc, char** argv) {
    const std::string_view word = argc > 1 ? argv[1] : "";
    if (word == "--list") {
        for (const Album& album : Album::All()) fmt::print("{}\n", album.name);
        return 0;
    }
    try {
        const Window window = Window::Offscreen();
        // A full name beats a part of one: with albums heap and heap2, the word heap shoots only
        // the first, while hea shoots both.
        const bool exact = std::ranges::count(Album::All(), word, &Album::name) > 0;
        for (const Album& album : Album::All()) {
            if (exact ? album.name != word : album.name.find(word) == word.npos) continue;
            Gallery gallery(Application::Folder() / "gallery");
            album.shoot(gallery);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "gallery: {}\n", error.what());
        return 1;
    }
}
