/*
 * Creates shared cube maps and throws when a face does not hold side × side texels.
 */
#include "engine/render/CubeMap.h"

#include "engine/core/InvalidOperation.h"

namespace ostravel {

CubeMapRef CubeMap::Create(std::string name, int side, Faces faces) {
    return std::make_shared<CubeMap>(std::move(name), side, std::move(faces));
}

CubeMap::CubeMap(std::string name, int side, Faces faces) : name(std::move(name)), side(side), faces(std::move(faces)) {
    // The parameter of this name has been moved from, so the member is checked.
    for (const auto& face : this->faces)
        if (side <= 0 || std::ssize(face) != side * side) throw InvalidOperation("The texels do not fill the cube map");
}

} // namespace ostravel
