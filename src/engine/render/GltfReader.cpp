/*
 * Turns a binary glTF file into a Model. ReadGltf checks the JSON part, lets tinygltf parse the
 * file, then has NodeWalk go down the first scene's nodes, multiplying their placements on the
 * way. Each node with a mesh yields one Mesh, with a part and a material slot for each primitive.
 * Bad data ends in an exception, either from Require or from the bounds checks of at().
 */
#include "engine/render/GltfReader.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Shader.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/ParseJson.h"

#include <glm/matrix.hpp>
#include <tiny_gltf.h>

#include <cstring>

namespace ostravel {
namespace {

constexpr std::string_view ProxyName = "ShadowProxy";

void Require(bool condition) {
    if (!condition) throw InvalidOperation("The model is damaged");
}

/// A binary model begins with a description in JSON, which the model library reads without a limit to its size or
/// depth: it is held to those of the game's other JSON first.
void RequireSoundJson(std::string_view model) {
    // The JSON chunk comes first after the file's header, behind its own size and type, so its
    // text starts at byte 20.
    constexpr std::size_t HeaderBytes = 12, ChunkHeaderBytes = 8;
    constexpr std::uint32_t JsonChunk = 0x4E4F534A; // "JSON", little-endian
    std::uint32_t size = 0, type = 0;
    Require(model.size() >= HeaderBytes + ChunkHeaderBytes);
    std::memcpy(&size, model.data() + HeaderBytes, sizeof size);
    std::memcpy(&type, model.data() + HeaderBytes + sizeof size, sizeof type);
    Require(type == JsonChunk && size <= FileSystem::SmallFileBytes &&
            size <= model.size() - HeaderBytes - ChunkHeaderBytes);
    (void)ParseJson(model.substr(HeaderBytes + ChunkHeaderBytes, size));
}

// Elements may be interleaved with others and need not be aligned for T, hence the stride and the
// copying byte by byte.
template <class T>
std::vector<T> ReadAccessor(const tinygltf::Model& gltf, int index) {
    const tinygltf::Accessor& accessor = gltf.accessors.at(index);
    const tinygltf::BufferView& view = gltf.bufferViews.at(accessor.bufferView);
    const auto& bytes = gltf.buffers.at(view.buffer).data;
    const std::size_t stride = view.byteStride != 0 ? view.byteStride : sizeof(T);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // A count of zero would make count - 1 wrap below, and a huge one is refused before memory is
    // reserved for it.
    Require(accessor.count > 0 && accessor.count <= bytes.size() && start <= bytes.size());
    // The last element needs no full stride: 3 elements of 12 bytes, 24 apart, take 2 * 24 + 12 =
    // 60 bytes.
    Require(start + (accessor.count - 1) * stride + sizeof(T) <= bytes.size());

    std::vector<T> elements(accessor.count);
    for (std::size_t i = 0; i < elements.size(); ++i)
        std::memcpy(static_cast<void*>(&elements[i]), &bytes[start + i * stride], sizeof(T));
    return elements;
}

Mesh::Indices ReadIndices(const tinygltf::Model& gltf, int index) {
    const auto widened = [](const auto& narrow) { return Mesh::Indices(narrow.begin(), narrow.end()); };
    switch (gltf.accessors.at(index).componentType) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return widened(ReadAccessor<std::uint8_t>(gltf, index));
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return widened(ReadAccessor<std::uint16_t>(gltf, index));
    default: return ReadAccessor<std::uint32_t>(gltf, index);
    }
}

Vec3 ToVec3(const std::vector<double>& numbers, Vec3 fallback) {
    return numbers.size() < 3 ? fallback : Vec3(numbers[0], numbers[1], numbers[2]);
}

// glTF stores a rotation as x, y, z, w, while Quat takes w first. A missing scale must become 1,
// since 0 would collapse the mesh to a point.
Mat4 Placement(const tinygltf::Node& node) {
    const auto& q = node.rotation;
    const Quat rotation = q.size() == 4 ? Quat(static_cast<float>(q[3]), ToVec3(q, {})) : Quat();
    return Compose(ToVec3(node.translation, {}), rotation, ToVec3(node.scale, Vec3(1)));
}

/// Appends the primitive's vertices and returns its triangles.
Mesh::Indices ReadPrimitive(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive, const Mat4& toGame,
                            std::vector<Vertex>& vertices) {
    const auto positions = ReadAccessor<Vec3>(gltf, primitive.attributes.at("POSITION"));
    const auto normals = ReadAccessor<Vec3>(gltf, primitive.attributes.at("NORMAL"));
    Mesh::Indices triangles = ReadIndices(gltf, primitive.indices);
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && triangles.size() % 3 == 0);
    Require(normals.size() == positions.size() && std::ranges::max(triangles) < positions.size());
    Require(std::ranges::all_of(positions, IsFinite));

    // The primitives of a mesh share one vertex list, so this must come before the new vertices
    // are appended: after 24 vertices, index 3 becomes 27.
    for (std::uint32_t& index : triangles) index += static_cast<std::uint32_t>(vertices.size());
    // Mirroring x changes the handedness of the space, not the look of the shape, so front faces
    // still wind anticlockwise as in glTF. Swapping two corners makes them clockwise, as Mesh
    // needs.
    for (std::size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
    // The inverse transpose keeps normals perpendicular under uneven scale: with x doubled, (1, 1,
    // 0) must turn towards (0.5, 1, 0), not (2, 1, 0).
    const Mat4 forNormals = glm::transpose(glm::inverse(toGame));
    for (std::size_t i = 0; i < positions.size(); ++i)
        vertices.push_back({TransformPoint(toGame, positions[i]), Normalized(TransformVector(forNormals, normals[i]))});
    return triangles;
}

// A null result still takes up a slot, so that slots and parts keep the same numbers; MeshRenderer
// passes over it.
MaterialRef ReadMaterial(const tinygltf::Model& gltf, int index) {
    const ShaderRef lit = Shader::StandardLit();
    if (index < 0 || !lit) return nullptr;
    const tinygltf::Material& source = gltf.materials.at(index);
    const auto& surface = source.pbrMetallicRoughness;
    MaterialRef material = Material::Create(lit, source.name);
    material->Set("_BaseColor", Vec4(ToVec3(surface.baseColorFactor, Vec3(1)), 1)); // already linear
    material->Set("_Metallic", static_cast<float>(surface.metallicFactor));
    material->Set("_Smoothness", static_cast<float>(1 - surface.roughnessFactor));
    return material;
}

/// Gathers the meshes of a tree of nodes.
struct NodeWalk {
    void Visit(int index, const Mat4& parentToGame) {
        // In a proper tree each node is visited once. More visits than nodes mean a loop or a
        // shared child, and a loop would recurse without end.
        Require(++visited <= gltf.nodes.size());
        const tinygltf::Node& node = gltf.nodes.at(index);
        const Mat4 toGame = parentToGame * Placement(node);
        if (node.mesh >= 0) AddMesh(node, toGame);
        for (const int child : node.children) Visit(child, toGame);
    }

    void AddMesh(const tinygltf::Node& node, const Mat4& toGame) {
        std::vector<Vertex> vertices;
        std::vector<Mesh::Indices> parts;
        std::vector<MaterialRef> slots;
        for (const tinygltf::Primitive& primitive : gltf.meshes.at(node.mesh).primitives) {
            parts.push_back(ReadPrimitive(gltf, primitive, toGame, vertices));
            slots.push_back(ReadMaterial(gltf, primitive.material));
        }
        // The mesh bears the node's name, which is also what marks a proxy. A proxy's materials
        // are dropped, and a later proxy replaces an earlier one.
        MeshRef mesh = Mesh::CreateWithParts(node.name, std::move(vertices), std::move(parts));
        if (node.name == ProxyName) {
            proxy = std::move(mesh);
            return;
        }
        meshes.push_back(std::move(mesh));
        materials.push_back(std::move(slots));
    }

    const tinygltf::Model& gltf;
    std::size_t visited = 0;
    std::vector<MeshRef> meshes;
    std::vector<std::vector<MaterialRef>> materials;
    MeshRef proxy;
};

} // namespace

ModelRef ReadGltf(const std::filesystem::path& file) {
    const std::string bytes = FileSystem::Disk().Read(file);
    RequireSoundJson(bytes);
    tinygltf::Model gltf;
    std::string error, warning;
    Require(tinygltf::TinyGLTF().LoadBinaryFromMemory(&gltf, &error, &warning,
                                                      reinterpret_cast<const unsigned char*>(bytes.data()),
                                                      static_cast<unsigned>(bytes.size()), file.parent_path()) &&
            !gltf.scenes.empty());

    NodeWalk walk{gltf};
    // glTF is right-handed. As the parent of the roots, the mirror is applied last and takes (1,
    // 2, 3) to (-1, 2, 3).
    const Mat4 mirrorX = Compose({}, {}, {-1, 1, 1});
    for (const int root : gltf.scenes.front().nodes) walk.Visit(root, mirrorX);
    Require(!walk.meshes.empty());
    walk.meshes.front()->SetShadowProxy(walk.proxy);
    return std::make_shared<Model>(file.stem(), std::move(walk.meshes), std::move(walk.materials));
}

} // namespace ostravel
