/*
 * Describes a cut of a texture and converts its pixel rectangle to texture coordinates and world
 * units. `Load` builds a sprite over the whole cached texture, with the scale from its import
 * settings.
 */
#include "engine/render/Sprite.h"

#include "engine/core/InvalidOperation.h"
#include "engine/render/ImportSettings.h"
#include "engine/storage/Resources.h"

namespace ostravel {

SpriteRef Sprite::Create(std::string name, TextureRef texture, const Cut& cut) {
    return std::make_shared<Sprite>(std::move(name), std::move(texture), cut);
}

SpriteRef Sprite::Load(std::string_view path) {
    return Resources::Cached<const Sprite>(path, [&]() -> SpriteRef {
        const TextureRef texture = Texture::Load(path);
        return texture ? Create(texture->Name(), texture, {.pixelsPerUnit = ImportSettings::Of(path).pixelsPerUnit})
                       : nullptr;
    });
}

Sprite::Sprite(std::string name, TextureRef texture, const Cut& cut)
    : name(std::move(name)), texture(std::move(texture)), cut(cut) {
    // The members are read through `this` because the parameter of the same name has already been
    // moved from.
    if (!this->texture) throw InvalidOperation("A sprite needs a texture");
    if (cut.rect == Rect()) this->cut.rect = Rect::FromCorners({}, this->texture->Size());
}

Rect Sprite::UvRect() const {
    // Pixels 64 to 128 of a texture 256 wide become 0.25 to 0.5.
    const Vec2 size = texture->Size();
    return Rect::FromCorners(cut.rect.Min() / size, cut.rect.Max() / size);
}

Bounds Sprite::LocalBounds() const {
    // The pivot is the origin: 200 by 100 pixels at 100 per unit with pivot (0, 0) give centre (1,
    // 0.5) and half size (1, 0.5).
    const Vec2 size = cut.rect.Size() / cut.pixelsPerUnit;
    return {Vec3((0.5f - cut.pivot) * size, 0), Vec3(size * 0.5f, 0)};
}

} // namespace ostravel
