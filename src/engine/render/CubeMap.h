#pragma once

#include "engine/core/Math.h"
#include "engine/core/Tracked.h"
#include "engine/render/Assets.h"

#include <array>
#include <string>
#include <vector>

namespace ostravel {

/// The surroundings that lit materials reflect, in linear light. Rougher materials read its smaller mip levels.
class CubeMap : public Tracked {
public:
    /// +X, −X, +Y, −Y, +Z, −Z, each of side × side texels.
    using Faces = std::array<std::vector<Vec4>, 6>;

    static CubeMapRef Create(std::string name, int side, Faces faces);
    CubeMap(std::string name, int side, Faces faces);

    const std::string& Name() const { return name; }
    int Side() const { return side; }
    const Faces& Texels() const { return faces; }

private:
    std::string name;
    int side;
    Faces faces;
};

} // namespace ostravel
