#pragma once

#include "engine/render/gl/DeviceCopies.h"
#include "engine/render/gl/DeviceCubeMap.h"
#include "engine/render/gl/DeviceMesh.h"
#include "engine/render/gl/DeviceTexture.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Surface.h"

namespace ostravel {

/// Sends each asset to the device when it is first drawn, and frees it there once it is gone.
class DeviceAssets {
public:
    explicit DeviceAssets(const DeviceLimits& limits) : limits(limits) {}

    const Program& ProgramOf(const Shader& shader, bool withEffect);
    DeviceMesh& CopyOf(const Mesh& mesh) { return meshes.Of(mesh); }
    GLuint NameOf(const CubeMap& cubeMap) { return cubeMaps.Of(cubeMap).Name(); }
    /// White for no texture, and transparent for a target that nothing has drawn into.
    GLuint NameOf(Texture* texture);
    const Surface& SurfaceOf(const Texture& target);

    void DropOrphans();
    int TextureCount() const { return textures.Count() + targets.Count() + cubeMaps.Count(); }

private:
    struct Target {
        explicit Target(const Texture& texture) : surface({texture.Size()}) {}

        Surface surface;
    };

    DeviceLimits limits;
    TextureRef white = Texture::Create("White", {1, 1}, {Color32()});
    TextureRef transparent = Texture::Create("Transparent", {1, 1}, {Color32{0, 0, 0, 0}});
    DeviceCopies<const Shader, Program> programs;
    DeviceCopies<const Shader, Program> programsWithoutEffect;
    DeviceCopies<const Mesh, DeviceMesh> meshes;
    DeviceCopies<const CubeMap, DeviceCubeMap> cubeMaps;
    DeviceCopies<Texture, DeviceTexture> textures;
    DeviceCopies<const Texture, Target> targets;
};

} // namespace ostravel
