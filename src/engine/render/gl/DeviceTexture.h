#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

namespace ostravel {

/// The device's copy of a created or packaged picture.
class DeviceTexture {
public:
    explicit DeviceTexture(Texture& texture);

    /// Takes over what was written to the texture since the last call.
    GLuint Refreshed(Texture& texture) const;

private:
    void Upload(Texture& texture, bool all) const;

    GlTexture name;
};

} // namespace ostravel
