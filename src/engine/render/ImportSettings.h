#pragma once

#include "engine/render/Texture.h"

namespace ostravel {

/// What the file "Name.import.json" says about the packaged picture beside it.
struct ImportSettings {
    /// The defaults when there is no such file. Throws when it is damaged.
    static ImportSettings Of(std::string_view picturePath);

    float pixelsPerUnit = 100;
    TextureOptions texture;
};

} // namespace ostravel
