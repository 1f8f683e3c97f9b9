#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Tracked.h"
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
class Mesh : public Tracked {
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
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<Indices> parts);

    MeshRef Copy() const;
    const std::string& Name() const { return name; }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Indices>& Parts() const { return parts; }
    Bounds LocalBounds() const { return bounds; }
    /// Rises with every change.
    int Revision() const { return revision; }
    /// A coarser mesh that casts this one's shadows, or none.
    const MeshRef& ShadowProxy() const { return shadowProxy; }
    void SetShadowProxy(MeshRef proxy) { shadowProxy = std::move(proxy); }

    /// Replaces the vertices and keeps the triangles.
    void SetVertices(std::span<const Vertex> newVertices);
    /// Replaces everything with one part.
    void SetGeometry(std::span<const Vertex> newVertices, std::span<const std::uint32_t> triangles);
    void RecalculateNormals();

private:
    void MarkChanged();

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<Indices> parts;
    Bounds bounds;
    MeshRef shadowProxy;
    int revision = 0;
};

} // namespace ostravel
