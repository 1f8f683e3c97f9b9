#pragma once

#include "engine/ui/SmoothGraphic.h"

namespace ostravel {

/// A gear of eight teeth.
class SettingsGearGraphic final : public SmoothGraphic {
private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;
};

} // namespace ostravel
