#pragma once

#include "engine/render/Assets.h"

#include <string_view>

namespace ostravel {

/// Tells the log that a picture was not found and what is drawn in its place: one warning for each picture, once a
/// run, however often the game asks for it.
class MissingArt {
public:
    /// "<kind> '<path>' was not found. Falling back to <standIn>.", in the words of the backdrop's own warning, or
    /// "is damaged" for a picture that is there but cannot be read.
    static void Report(std::string_view kind, std::string_view path, std::string_view standIn);
    /// The packaged picture; none, after the report, when it is missing.
    static TextureRef LoadTexture(std::string_view path, std::string_view kind, std::string_view standIn);
};

} // namespace ostravel
