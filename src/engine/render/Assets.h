#pragma once

#include <memory>

namespace ostravel {

// Assets are shared, and go with their last reference. An empty reference is a missing asset.
// NOLINTNEXTLINE(bugprone-forward-declaration-namespace): the engine's own texture, not a model file's
using TextureRef = std::shared_ptr<class Texture>;
using CubeMapRef = std::shared_ptr<class CubeMap>;
using SpriteRef = std::shared_ptr<const class Sprite>;
using MeshRef = std::shared_ptr<class Mesh>;
using ShaderRef = std::shared_ptr<class Shader>;
using MaterialRef = std::shared_ptr<class Material>;
using ModelRef = std::shared_ptr<const class Model>;
using RenderPipelineRef = std::shared_ptr<const struct RenderPipeline>;

} // namespace ostravel
