#pragma once

#include "engine/ui/SmoothGraphic.h"
#include "foundation/ui/UiParent.h"

namespace ostravel {

/// A line icon: "home", "chart", "music", "reset", "sound", "layers", "external" or "vibration". Any other symbol
/// draws nothing.
class TerminalGlyph final : public SmoothGraphic {
public:
    /// The largest square between the corners.
    static TerminalGlyph& Add(UiParent parent, std::string symbol, Vec2 min, Vec2 max);

    std::string symbol; // read when the mesh is next built

private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;
};

} // namespace ostravel
