#pragma once

#include "engine/render/Graphics.h"
#include "support/TestEngine.h"

namespace ostravel {

/// Takes pictures of a running game into build/gallery/. It exists before the engines that it is shown.
class Gallery {
public:
    explicit Gallery(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// The screen as it stands, as "<name>.png".
    void Capture(TestEngine& game, std::string_view name);
    /// "<name>-en.png" and "<name>-ru.png", by switching the phone's language between two frames that take no time.
    void CaptureInBothLanguages(TestEngine& game, std::string_view name);

private:
    std::filesystem::path folder;
    Graphics graphics{Graphics::Quality::Full};
};

/// A set of pictures. Each file of this folder defines some: `const Album album("menu", Shoot);`.
struct Album {
    Album(std::string_view name, void (*shoot)(Gallery&));

    static std::vector<Album>& All();

    std::string_view name;
    void (*shoot)(Gallery&);
};

} // namespace ostravel
