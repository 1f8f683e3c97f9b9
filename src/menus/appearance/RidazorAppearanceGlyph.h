#pragma once

#include "engine/ui/SmoothGraphic.h"

#include <string>

namespace ostravel {

/// A line icon in the largest square of its rectangle: "rain", "thunder", "bag", or for any other symbol a cloud and
/// the moon. Its fields are read when the mesh is next built.
class RidazorAppearanceGlyph final : public SmoothGraphic {
public:
    bool Check = false; // draws a check mark, whatever the symbol
    std::string Symbol = "cloud-moon";

private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;
};

} // namespace ostravel
