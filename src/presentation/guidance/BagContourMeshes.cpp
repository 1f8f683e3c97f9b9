/*
 * Pairs the meshes of detailed models with those of simpler silhouettes, and welds normals for
 * meshes that have no pair. A missing table gives null, while a table that names a missing model
 * or does not pair up throws.
 */
#include "presentation/guidance/BagContourMeshes.h"

#include "engine/core/InvalidOperation.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/storage/ParseJson.h"
#include "engine/storage/Resources.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>

namespace ostravel {
namespace {

std::vector<MeshRef> MeshesOf(const nlohmann::json& modelPaths) {
    std::vector<MeshRef> meshes;
    for (const std::string path : modelPaths) {
        const ModelRef model = Model::Load(path);
        if (!model) throw InvalidOperation("there is no model " + path);
        meshes.insert(meshes.end(), model->Meshes().begin(), model->Meshes().end());
    }
    return meshes;
}

std::shared_ptr<const BagContourMeshes> Read(std::string_view path) {
    const std::optional<TextAsset> file = Resources::LoadText(path);
    if (!file) return nullptr;
    const auto json = ParseJson(file->text);
    BagContourMeshes table{MeshesOf(json.at("Sources")), MeshesOf(json.at("Silhouettes"))};
    // Pairs go by position in the two flattened lists, so the models, and the meshes within them,
    // must come in matching order on both sides.
    if (table.Sources.size() != table.Silhouettes.size()) throw InvalidOperation("the meshes do not pair up");
    return std::make_shared<BagContourMeshes>(std::move(table));
}

std::array<int, 3> WeldPoint(const Vertex& vertex) {
    // Rounds to a ten-thousandth of a unit, so that nearly equal positions share a key: 0.12341
    // and 0.12344 both give 1234.
    const Vec3 scaled = vertex.position * 10000.0f;
    return {RoundToInt(scaled.x), RoundToInt(scaled.y), RoundToInt(scaled.z)};
}

} // namespace

std::shared_ptr<const BagContourMeshes> BagContourMeshes::Load(std::string_view path) {
    return Resources::Cached<const BagContourMeshes>(path, [path] { return Read(path); });
}

MeshRef BagContourMeshes::WeldedCopy(const Mesh& source) {
    std::vector<Vertex> vertices = source.Vertices();
    std::map<std::array<int, 3>, Vec3> sums;
    // Vertices at one point pool their normals. At a cube's corner (1,0,0), (0,1,0) and (0,0,1)
    // sum to (1,1,1), and each of the three vertices gets about 0.577 on every axis. Positions,
    // count and order stay the same, so the source's parts still fit.
    for (const Vertex& vertex : vertices) sums[WeldPoint(vertex)] += vertex.normal;
    for (Vertex& vertex : vertices) vertex.normal = Normalized(sums[WeldPoint(vertex)]);
    return Mesh::CreateWithParts(source.Name(), std::move(vertices), source.Parts());
}

MeshRef BagContourMeshes::Find(const MeshRef& source) const {
    const auto found = std::ranges::find(Sources, source);
    return found == Sources.end() ? nullptr : Silhouettes[found - Sources.begin()];
}

} // namespace ostravel
