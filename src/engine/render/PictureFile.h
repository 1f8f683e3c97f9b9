#pragma once

#include "engine/core/Color.h"

#include <filesystem>
#include <future>
#include <vector>

namespace ostravel {

/// A PNG or JPEG file that is decoded only when its pixels are wanted.
class PictureFile {
public:
    /// Throws when the file is not a whole picture.
    explicit PictureFile(std::filesystem::path file);

    Vec2i Size() const { return size; }
    /// Starts decoding on another thread.
    void Prefetch();
    /// Rows from the bottom; none are kept here. A failure is logged and gives a transparent picture.
    std::vector<Color32> Decode();

private:
    std::filesystem::path file;
    Vec2i size;
    std::future<std::vector<Color32>> prefetched;
};

} // namespace ostravel
