/*
 * Loads packaged .glb files through the resource cache and ReadGltf, and sets up scene objects
 * that share the loaded meshes.
 */
#include "engine/render/Model.h"

#include "engine/render/GltfReader.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Resources.h"

namespace ostravel {

ModelRef Model::Load(std::string_view path) {
    return Resources::Cached<const Model>(path, [&]() -> ModelRef {
        const auto file = Resources::Locate(path, {".glb"});
        return file ? ReadGltf(*file) : nullptr;
    });
}

Model::Model(std::string name, std::vector<MeshRef> meshes, std::vector<std::vector<MaterialRef>> materials)
    : name(std::move(name)), meshes(std::move(meshes)), materials(std::move(materials)) {}

SceneObject& Model::Instantiate(SceneObject& parent) const {
    SceneObject& root = parent.CreateChild(name);
    // The lists run in step, so materials needs an entry for each mesh. The children get no
    // placement, as ReadGltf has already worked it into the vertices.
    for (std::size_t i = 0; i < meshes.size(); ++i)
        root.CreateChild(meshes[i]->Name()).Add<MeshRenderer>(meshes[i]).SetMaterials(materials[i]);
    return root;
}

} // namespace ostravel
