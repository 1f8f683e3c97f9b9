/*
 * Checks a picture file on construction and decodes it later into mip levels with rows from the
 * bottom. The constructor settles the size; Prefetch may then start decoding on another thread,
 * and Decode collects that result or does the work itself. A picture that fails to decode is
 * replaced by a transparent one of the same size.
 */
#include "engine/render/PictureFile.h"

#include "engine/core/InvalidOperation.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"

#include <stb_image.h>
#include <zlib.h>

namespace ostravel {
namespace {

constexpr int Channels = 4;
constexpr int MaxSide = 8192;
constexpr std::string_view PngStart = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JpegEnd = "\xff\xd9";

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // The bytes must be unsigned, or those from 0x80 up would spread their sign over the value. 00
    // 00 01 02 gives 258.
    for (const unsigned char byte : bytes.substr(0, 4)) value = value << 8 | byte;
    return value;
}

/// A chunk is its length, its type, its data and a checksum of the middle two.
bool PngChunksAreIntact(std::string_view chunks) {
    constexpr std::size_t Field = 4;
    // Length, type and checksum take 12 bytes. Checking for them first keeps the subtraction from
    // wrapping.
    while (chunks.size() >= 3 * Field && chunks.size() - 3 * Field >= BigEndian(chunks)) {
        // The body is type and data together, which the checksum covers: a length of 13 gives a
        // body of 17 bytes.
        const std::string_view body = chunks.substr(Field, Field + BigEndian(chunks));
        chunks.remove_prefix(Field + body.size());
        if (crc32_z(0, Unsigned(body), body.size()) != BigEndian(chunks)) return false;
        if (body.starts_with("IEND")) return true;
        chunks.remove_prefix(Field);
    }
    // The data ran out before an IEND chunk, so the file was cut short.
    return false;
}

bool IsIntact(std::string_view bytes) {
    return bytes.starts_with(PngStart) ? PngChunksAreIntact(bytes.substr(PngStart.size())) : bytes.ends_with(JpegEnd);
}

/// Nothing when it fails. Safe on any thread.
MipLevels DecodeLevels(const std::filesystem::path& file, Vec2i expectedSize, bool mipmaps) {
    Vec2i size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load(file.c_str(), &size.x, &size.y, nullptr, Channels), stbi_image_free);
    // The file is opened again here, so its size may no longer be the one found by the
    // constructor.
    if (!decoded || size != expectedSize) return {};

    const auto* topDown = reinterpret_cast<const Color32*>(decoded.get());
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(size.x) * size.y);
    // The decoder puts the top row first, so the rows are copied in reverse.
    for (int row = size.y - 1; row >= 0; --row)
        pixels.insert(pixels.end(), topDown + row * size.x, topDown + (row + 1) * size.x);
    return MakeLevels(std::move(pixels), size, mipmaps);
}

} // namespace

PictureFile::PictureFile(std::filesystem::path file, bool mipmaps) : file(std::move(file)), mipmaps(mipmaps) {
    const std::string bytes = FileSystem::Disk().Read(this->file);
    const bool readable = IsIntact(bytes) && stbi_info_from_memory(Unsigned(bytes), static_cast<int>(bytes.size()),
                                                                   &size.x, &size.y, nullptr);
    if (!readable || size.x > MaxSide || size.y > MaxSide) throw InvalidOperation("The picture is damaged");
}

void PictureFile::Prefetch() {
    // The thread gets copies of the arguments and so does not touch this object.
    prefetched = std::async(std::launch::async, DecodeLevels, file, size, mipmaps);
}

MipLevels PictureFile::Decode() {
    // Waits here if the prefetch is still running.
    MipLevels levels = prefetched.valid() ? prefetched.get() : DecodeLevels(file, size, mipmaps);
    if (!levels.empty()) return levels;
    Log::Error("Cannot decode the picture {}", file.string());
    return MakeLevels(std::vector(static_cast<std::size_t>(size.x) * size.y, Color32{0, 0, 0, 0}), size, mipmaps);
}

} // namespace ostravel
