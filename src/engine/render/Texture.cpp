/*
 * Holds pictures from three sources: pixels given in memory, targets for cameras, and packaged
 * files. Created textures keep their pixels and remember which rows `Write` has touched, so that
 * `SendRows` can upload only those. Packaged ones keep just a `PictureFile` and decode it on
 * demand.
 */
#include "engine/render/Texture.h"

#include "engine/core/InvalidOperation.h"
#include "engine/render/ImportSettings.h"
#include "engine/render/PictureFile.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/Resources.h"

namespace ostravel {
namespace {

std::size_t Area(Vec2i size) {
    // Widened before the multiplication, so large pictures don't overflow `int`.
    return static_cast<std::size_t>(size.x) * size.y;
}

} // namespace

TextureRef Texture::Create(std::string name, Vec2i size, std::vector<Color32> pixels, TextureOptions options) {
    auto texture = std::make_shared<Texture>(std::move(name), size, options);
    // The constructor has already refused sizes below 1, so the area is never computed from a
    // negative side.
    if (pixels.size() != Area(size)) throw InvalidOperation("The pixels do not fill the texture");
    texture->pixels = std::move(pixels);
    return texture;
}

TextureRef Texture::CreateTarget(std::string name, Vec2i size) {
    auto texture = std::make_shared<Texture>(std::move(name), size, TextureOptions());
    texture->isTarget = true;
    return texture;
}

TextureRef Texture::Load(std::string_view path) {
    return Resources::Cached<Texture>(path, [&]() -> TextureRef {
        const auto found = Resources::Locate(path, {".png", ".jpg"});
        if (!found) return nullptr;
        const TextureOptions options = ImportSettings::Of(path).texture;
        auto file = std::make_unique<PictureFile>(*found, options.mipmaps);
        auto texture = std::make_shared<Texture>(found->stem(), file->Size(), options);
        // Decoding ahead pays only if there is a renderer to upload to; without one, the size is
        // enough until pixels are read.
        if (RenderSettings::Device() != GraphicsDevice::None) file->Prefetch();
        texture->file = std::move(file);
        return texture;
    });
}

Texture::Texture(std::string name, Vec2i size, TextureOptions options)
    : name(std::move(name)), size(size), options(options) {
    if (size.x <= 0 || size.y <= 0) throw InvalidOperation("A texture needs at least one pixel");
}

Texture::~Texture() = default;

void Texture::Write(Vec2i corner, Vec2i regionSize, std::span<const Color32> region) {
    const Vec2i end = corner + regionSize;
    // One negative number among the six means outside: 4 pixels at x 6 in a width of 8 end at 10,
    // which gives -2.
    const bool inside = std::min({corner.x, corner.y, regionSize.x, regionSize.y, size.x - end.x, size.y - end.y}) >= 0;
    if (pixels.empty() || !inside || region.size() != Area(regionSize))
        throw InvalidOperation("The pixels do not fit the texture");

    for (int row = 0; row < regionSize.y; ++row)
        std::ranges::copy(region.subspan(Area({regionSize.x, row}), regionSize.x),
                          pixels.data() + Area({size.x, corner.y + row}) + corner.x);
    // A single range covers all writes: rows 2 to 4 and then 10 to 12 leave 2 to 12 pending, with
    // the rows between. An empty range counts as nothing pending.
    writtenFrom = writtenFrom < writtenTo ? std::min(writtenFrom, corner.y) : corner.y;
    writtenTo = std::max(writtenTo, end.y);
}

std::vector<Color32> Texture::ReadPixels() const {
    // The front level is the full-size picture. A packaged file is asked to decode on each call.
    return file ? file->Decode().front() : pixels;
}

void Texture::SendRows(bool all, const Upload& upload) {
    const int from = all ? 0 : writtenFrom;
    const int to = all ? size.y : writtenTo;
    writtenFrom = writtenTo = 0;
    if (from >= to) return;
    // Changed rows can go alone only without mipmaps; otherwise every level is rebuilt and sent
    // from row 0.
    if (!file && !options.mipmaps)
        return upload(0, from, std::span(pixels).subspan(Area({size.x, from}), Area({size.x, to - from})));

    int level = 0;
    for (const auto& rows : file ? file->Decode() : MakeLevels(pixels, size, true)) upload(level++, 0, rows);
}

} // namespace ostravel
