#pragma once

#include "engine/render/MipLevels.h"

#include <filesystem>
#include <future>

namespace ostravel {

/// A PNG or JPEG file that is decoded only when its pixels are wanted.
class PictureFile {
public:
    /// Throws when the file is not a whole picture.
    PictureFile(std::filesystem::path file, bool mipmaps);

    Vec2i Size() const { return size; }
    /// Starts decoding on another thread.
    void Prefetch();
    /// Rows from the bottom; none are kept here. A failure is logged and gives a transparent picture.
    MipLevels Decode();

private:
    std::filesystem::path file;
    bool mipmaps;
    Vec2i size;
    std::future<MipLevels> prefetched;
};

} // namespace ostravel
