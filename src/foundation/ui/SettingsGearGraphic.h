#pragma once

#include "engine/ui/Graphic.h"

namespace ostravel {

/// A gear of eight teeth.
class SettingsGearGraphic final : public Graphic {
private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;
};

} // namespace ostravel
