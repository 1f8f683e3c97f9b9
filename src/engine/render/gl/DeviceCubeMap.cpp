/*
 * Uploads the faces of a cube map as half floats, each with a chain of levels averaged on the
 * processor from the level before.
 */
#include "engine/render/gl/DeviceCubeMap.h"

#include "engine/render/gl/TextureUnit.h"

#include <bit>

namespace ostravel {
namespace {

// Averages blocks of 2 by 2 texels. An odd last row and column are dropped, so a side of 5 gives 2
// by 2, in step with the caller's integer halving. A side of 1 gives an empty list.
std::vector<Vec4> Halved(const std::vector<Vec4>& texels, int side) {
    std::vector<Vec4> halved;
    for (int row = 0; row + 1 < side; row += 2) {
        for (int column = 0; column + 1 < side; column += 2) {
            const Vec4* corner = &texels[row * side + column];
            halved.push_back((corner[0] + corner[1] + corner[side] + corner[side + 1]) / 4.0f);
        }
    }
    return halved;
}

} // namespace

// The levels are made here because OpenGL ES 3.0 does not make them for half floats.
DeviceCubeMap::DeviceCubeMap(const CubeMap& cubeMap) {
    BindTexture(TextureUnit::Scratch, name, GL_TEXTURE_CUBE_MAP);
    SetSampling(GL_TEXTURE_CUBE_MAP, GL_CLAMP_TO_EDGE, true);
    GLenum face = GL_TEXTURE_CUBE_MAP_POSITIVE_X;
    // Taken by value, since the loop below shrinks it level by level.
    for (std::vector<Vec4> texels : cubeMap.Texels()) {
        for (int level = 0, side = cubeMap.Side(); side > 0; ++level, side /= 2) {
            glTexImage2D(face, level, GL_RGBA16F, side, side, 0, GL_RGBA, GL_FLOAT, texels.data());
            texels = Halved(texels, side);
        }
        // OpenGL numbers the faces consecutively: +X, -X, +Y, -Y, +Z, -Z.
        ++face;
    }
}

int DeviceCubeMap::LastLevel(const CubeMap& cubeMap) {
    // A side of 8 has a bit width of 4, so the last level is 3: sides 8, 4, 2, 1.
    return static_cast<int>(std::bit_width(static_cast<unsigned>(cubeMap.Side()))) - 1;
}

} // namespace ostravel
