/*
 * Passes each request to the cache for its kind, where the copy is made at the first lookup.
 * Pictures are refreshed whenever their name is asked for.
 */
#include "engine/render/gl/DeviceAssets.h"

namespace ostravel {

const Program& DeviceAssets::ProgramOf(const Shader& shader, bool withEffect) {
    return (withEffect ? programs : programsWithoutEffect).Of(shader, limits, withEffect);
}

GLuint DeviceAssets::NameOf(Texture* texture) {
    if (!texture) return NameOf(white.get());
    if (!texture->IsTarget()) return textures.Of(*texture).Refreshed(*texture);
    // Has is asked first because SurfaceOf would create the missing surface.
    return targets.Has(*texture) ? SurfaceOf(*texture).Picture() : NameOf(transparent.get());
}

const Surface& DeviceAssets::SurfaceOf(const Texture& target) {
    return targets.Of(target).surface;
}

void DeviceAssets::DropOrphans() {
    programs.DropOrphans();
    programsWithoutEffect.DropOrphans();
    meshes.DropOrphans();
    cubeMaps.DropOrphans();
    textures.DropOrphans();
    targets.DropOrphans();
}

} // namespace ostravel
