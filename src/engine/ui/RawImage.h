#pragma once

#include "engine/ui/Graphic.h"

namespace ostravel {

/// A part of a texture stretched over the rectangle; plain white without one.
class RawImage final : public Graphic {
public:
    explicit RawImage(TextureRef texture = nullptr) : texture(std::move(texture)) {}

    const TextureRef& GetTexture() const { return texture; }
    void SetTexture(TextureRef value) { texture = std::move(value); }
    Rect UvRect() const { return uvRect; }
    void SetUvRect(const Rect& value) { Change(uvRect, value); }

    TextureRef MainTexture() const override { return texture; }

private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override { mesh.AddRect(rect, GetColor(), uvRect); }

    TextureRef texture;
    Rect uvRect{0, 0, 1, 1};
};

} // namespace ostravel
