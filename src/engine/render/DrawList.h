#pragma once

#include "engine/core/Rect.h"
#include "engine/render/ShaderValues.h"

#include <optional>
#include <vector>

namespace ostravel {

/// One part of a mesh to draw in this frame. What it points to must last until the frame is drawn.
struct DrawItem {
    static constexpr int AllParts = -1;

    Mesh* mesh = nullptr;
    int part = 0;
    const Material* material = nullptr;
    Mat4 localToWorld{1};
    Texture* mainTexture = nullptr; // in place of the material's "_MainTex"
    Color tint = Color::White;      // multiplies the vertex colours
    const ShaderValues* overrides = nullptr;
    int sortingOrder = 0;
    Vec3 sortPoint;           // in the world; items that tie in order, queue and depth keep the order of submission
    std::optional<Rect> clip; // fractions of the camera's view
    bool receivesShadows = false;
    Rect uvRect{0, 0, 1, 1};      // where the mesh's texture coordinates from 0 to 1 fall
    Mesh* shadowCaster = nullptr; // drawn whole into the shadow and occlusion maps
    int layer = 0;                // filled in from its drawable
};

using DrawList = std::vector<DrawItem>;

} // namespace ostravel
