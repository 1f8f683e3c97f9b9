#pragma once

#include "engine/render/CubeMap.h"
#include "engine/render/gl/GlName.h"

namespace ostravel {

/// The device's copy of a cube map, with a chain of ever blurrier levels.
class DeviceCubeMap {
public:
    explicit DeviceCubeMap(const CubeMap& cubeMap);

    /// The number of the level that has one texel a face.
    static int LastLevel(const CubeMap& cubeMap);

    GLuint Name() const { return name; }

private:
    GlTexture name;
};

} // namespace ostravel
