#pragma once

#include "engine/render/Assets.h"
#include "engine/scene/SceneObject.h"

namespace ostravel {

/// A packaged glTF model.
class Model {
public:
    /// The packaged model, or none. Cached.
    static ModelRef Load(std::string_view path);
    /// `materials` has a list of slots for each mesh.
    Model(std::string name, std::vector<MeshRef> meshes, std::vector<std::vector<MaterialRef>> materials);

    /// Makes the model's root at the parent's origin, with a MeshRenderer on a child for each mesh. The slots start
    /// with materials that bear the names given in the file.
    SceneObject& Instantiate(SceneObject& parent) const;
    const std::vector<MeshRef>& Meshes() const { return meshes; }

private:
    std::string name;
    std::vector<MeshRef> meshes;
    std::vector<std::vector<MaterialRef>> materials;
};

} // namespace ostravel
