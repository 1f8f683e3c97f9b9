#pragma once

#include "engine/ui/Graphic.h"

namespace ostravel {

/// A paper baggage tag with its string and barcode. The print is placed for a tag of about 780 by 1000 canvas units.
class BaggageTagGraphic final : public Graphic {
private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;
};

} // namespace ostravel
