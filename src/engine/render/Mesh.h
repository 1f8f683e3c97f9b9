#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/render/Assets.h"

#include <span>
#include <string>
#include <vector>

namespace ostravel {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color32 color;
};

/// Triangles in one or more parts, each drawn with a material of its own. Front faces wind clockwise.
class Mesh {
public:
    using Indices = std::vector<std::uint32_t>;

    static MeshRef Create(std::string name, std::vector<Vertex> vertices = {}, Indices triangles = {});
    static MeshRef CreateWithParts(std::string name, std::vector<Vertex> vertices, std::vector<Indices> parts);
    /// 1 × 1 in x and y, facing Back.
    static MeshRef Quad();
    /// 10 × 10 in x and z, facing Up.
    static MeshRef Plane();
    /// 1 × 1 × 1.
    static MeshRef Cube();

    MeshRef Copy() const;
    const std::string& Name() const;
    const std::vector<Vertex>& Vertices() const;
    const std::vector<Indices>& Parts() const;
    Bounds LocalBounds() const;

    /// Replaces the vertices and keeps the triangles.
    void SetVertices(std::span<const Vertex> vertices);
    /// Replaces everything with one part.
    void SetGeometry(std::span<const Vertex> vertices, std::span<const std::uint32_t> triangles);
    void RecalculateNormals();
};

} // namespace ostravel
