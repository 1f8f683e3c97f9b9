#pragma once

#include "engine/render/Assets.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/text/TextBlock.h"

namespace ostravel {

class GlyphPage;

/// Turns a block of text into quads that show its glyphs pixel for pixel. All texts share one page of glyphs; when
/// that is full a new one begins, and the old one lasts as long as some label still shows it.
struct TextMesher {
    /// Lets the shared page go.
    static void Reset();

    /// Returns the texture to draw the mesh with.
    TextureRef Build(UiMesh& mesh) const;

    const TextBlock& block;
    Rect rect;
    TextAlign alignment;
    Color color;
    float pixelScale; // pixels per canvas unit

private:
    bool TryBuild(UiMesh& mesh, GlyphPage& page) const;
    bool TryAddGlyph(UiMesh& mesh, GlyphPage& page, const ShapedText::Glyph& glyph, Vec2 pen) const;
    float PixelSize() const { return block.FontSize() * pixelScale; }
};

} // namespace ostravel
