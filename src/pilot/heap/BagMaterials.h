#pragma once

#include "engine/render/Assets.h"
#include "foundation/BagColorId.h"
#include "pilot/PlayMode.h"

#include <map>
#include <string>

namespace ostravel {

/// The lit materials that all bags share.
class BagMaterials {
public:
    explicit BagMaterials(const PlayMode& mode) : mode(mode) {}

    /// For a model's slot of that name. Only the shell's slots differ by colour.
    MaterialRef GetMaterial(std::string_view slot, BagColorId color);

private:
    const PlayMode& mode;
    std::map<std::string, MaterialRef> materials;
};

} // namespace ostravel
