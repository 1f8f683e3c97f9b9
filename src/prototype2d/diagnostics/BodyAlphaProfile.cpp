/*
 * Answers how opaque a bag's picture is at a world point. The first request for an owner copies
 * its sprite's alpha out of the atlas into a cached profile, which later requests share. Only the
 * blue sprite is read, so one profile serves every colour of an owner.
 */
#include "prototype2d/diagnostics/BodyAlphaProfile.h"

#include "engine/core/InvalidOperation.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <map>

namespace ostravel {
namespace {

std::map<LuggagePresentationOwner, BodyAlphaProfile> BodyAlphaProfiles;

/// A copy of the whole picture, rows from the bottom, that this side can read whether or not a renderer holds it.
/// Dropped as soon as the outline is taken.
std::vector<Color32> LoadReadableTexture(const Texture& texture) {
    return texture.ReadPixels();
}

BodyAlphaProfile ReadProfile(LuggagePresentationOwner owner) {
    const SpriteRef sprite = LuggageSpriteLibrary::GetSprite(BagColorId::Blue, owner);
    if (!sprite || !sprite->GetTexture())
        throw InvalidOperation(fmt::format("Body-alpha diagnostic cannot load {}.", NameOf(owner)));

    const Texture& atlas = *sprite->GetTexture();
    const std::vector<Color32> pixels = LoadReadableTexture(atlas);
    const Rect cell = sprite->PixelRect();
    const Vec2i corner(RoundToInt(cell.x), RoundToInt(cell.y));
    BodyAlphaProfile profile{RoundToInt(cell.width), RoundToInt(cell.height), sprite->PixelsPerUnit(),
                             sprite->PivotPixels()};
    // Row by row from the cell's bottom left: in an atlas 256 wide, a cell at (64, 32) starts at
    // pixel 32 × 256 + 64 = 8256.
    for (int y = corner.y; y < corner.y + profile.Height; ++y)
        for (int x = corner.x; x < corner.x + profile.Width; ++x)
            profile.Alpha.push_back(pixels.at(y * atlas.Width() + x).a);
    return profile;
}

} // namespace

const BodyAlphaProfile& BodyAlphaProfile::GetBodyAlphaProfile(LuggagePresentationOwner owner) {
    // A failed read throws before anything is stored, so the next call tries again.
    if (!BodyAlphaProfiles.contains(owner)) BodyAlphaProfiles.emplace(owner, ReadProfile(owner));
    return BodyAlphaProfiles.at(owner);
}

void BodyAlphaProfile::ResetCache() {
    BodyAlphaProfiles.clear();
}

float BodyAlphaProfile::SampleBodyAlpha(const BagSpawnData& bag, Vec2 worldPoint) const {
    const Vec2 axis = OnCircle(bag.Rotation);
    const Vec2 offset = worldPoint - bag.Position;
    // Undoes the bag's turn, then its size. With 100 pixels per unit and the pivot at (50, 50), a
    // point 0.4 to the right of an unturned bag of size 2 lands on pixel (70, 50).
    const Vec2 local = Vec2(Dot(offset, axis), Dot(offset, Vec2(-axis.y, axis.x))) / glm::max(bag.Size, 0.001f);
    const Vec2 pixel = Pivot + local * PixelsPerUnit;
    const Vec2i last(Width - 1, Height - 1);
    // Written as a negation so that NaN coordinates count as outside too.
    if (!(pixel.x >= 0 && pixel.y >= 0 && pixel.x <= last.x && pixel.y <= last.y)) return 0;

    const Vec2i low(pixel);
    // On the last row or column both neighbours are the same pixel, so nothing past the edge is
    // read.
    const Vec2i high = glm::min(low + 1, last);
    const Vec2 share = pixel - Vec2(low);
    const auto alongRow = [&](int y) {
        return Lerp(Alpha[y * Width + low.x] / 255.0f, Alpha[y * Width + high.x] / 255.0f, share.x);
    };
    return Lerp(alongRow(low.y), alongRow(high.y), share.y);
}

} // namespace ostravel
