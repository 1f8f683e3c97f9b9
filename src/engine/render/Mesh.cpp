/*
 * Holds triangle geometry on the CPU and builds the stock quad, plane and cube. Changes to
 * positions go through MarkChanged, which raises the revision and works out the bounds again, so
 * the two stay in step with the vertices.
 */
#include "engine/render/Mesh.h"

namespace ostravel {
namespace {

/// Collects square faces, each with corners of its own.
struct Faces {
    // The arguments right and up are whole edges, so the corners lie half of each away from the
    // center. The normal is up × right: Right and Up give Back.
    void Add(Vec3 center, Vec3 right, Vec3 up) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
            vertices.push_back({center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), Normalized(Cross(up, right)), uv});
        // With corners numbered bottom left, bottom right, top left, top right, both triangles
        // wind clockwise seen from the front.
        for (const std::uint32_t corner : {0, 2, 1, 1, 2, 3}) triangles.push_back(first + corner);
    }

    std::vector<Vertex> vertices;
    Mesh::Indices triangles;
};

MeshRef OneFace(std::string name, Vec3 right, Vec3 up) {
    Faces faces;
    faces.Add({}, right, up);
    return Mesh::Create(std::move(name), faces.vertices, faces.triangles);
}

MeshRef SixFaces() {
    Faces faces;
    for (const Vec3& normal : {Right, Left, Up, Down, Forward, Back}) {
        // The up edge must not be parallel to the normal, so the top and bottom faces use Forward.
        const Vec3 up = normal.y == 0 ? Up : Forward;
        faces.Add(normal * 0.5f, Cross(normal, up), up);
    }
    return Mesh::Create("Cube", faces.vertices, faces.triangles);
}

} // namespace

MeshRef Mesh::Create(std::string name, std::vector<Vertex> vertices, Indices triangles) {
    std::vector<Indices> parts;
    // Moved in by hand, because a braced list would copy the triangles.
    parts.push_back(std::move(triangles));
    return CreateWithParts(std::move(name), std::move(vertices), std::move(parts));
}

MeshRef Mesh::CreateWithParts(std::string name, std::vector<Vertex> vertices, std::vector<Indices> parts) {
    return std::make_shared<Mesh>(std::move(name), std::move(vertices), std::move(parts));
}

// Every caller shares this one mesh, so copy it before changing it. The same holds for Plane and
// Cube.
MeshRef Mesh::Quad() {
    static const MeshRef quad = OneFace("Quad", Right, Up);
    return quad;
}

MeshRef Mesh::Plane() {
    static const MeshRef plane = OneFace("Plane", Right * 10.0f, Forward * 10.0f);
    return plane;
}

MeshRef Mesh::Cube() {
    static const MeshRef cube = SixFaces();
    return cube;
}

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<Indices> parts)
    : name(std::move(name)), vertices(std::move(vertices)), parts(std::move(parts)) {
    MarkChanged();
}

MeshRef Mesh::Copy() const {
    MeshRef copy = CreateWithParts(name, vertices, parts);
    copy->shadowProxy = shadowProxy;
    return copy;
}

void Mesh::SetVertices(std::span<const Vertex> newVertices) {
    vertices.assign(newVertices.begin(), newVertices.end());
    MarkChanged();
}

void Mesh::SetGeometry(std::span<const Vertex> newVertices, std::span<const std::uint32_t> triangles) {
    parts.resize(1);
    parts.front().assign(triangles.begin(), triangles.end());
    // Comes last, so that one new revision covers both triangles and vertices.
    SetVertices(newVertices);
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (const Indices& part : parts) {
        for (std::size_t i = 0; i + 2 < part.size(); i += 3) {
            Vertex &a = vertices.at(part[i]), &b = vertices.at(part[i + 1]), &c = vertices.at(part[i + 2]);
            // The cross product is twice as long as the triangle's area, so larger triangles count
            // for more: legs of 2 and 3 at a right angle give length 6.
            const Vec3 weightedByArea = Cross(b.position - a.position, c.position - a.position);
            for (Vertex* corner : {&a, &b, &c}) corner->normal += weightedByArea;
        }
    }
    for (Vertex& vertex : vertices) vertex.normal = Normalized(vertex.normal);
    // Positions are unchanged, so the bounds still hold.
    ++revision;
}

void Mesh::MarkChanged() {
    ++revision;
    // Starting from a vertex and not from zero keeps the bounds tight: x from 5 to 7 must not
    // become 0 to 7.
    Vec3 min = vertices.empty() ? Vec3() : vertices.front().position;
    Vec3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    bounds = Bounds::FromCorners(min, max);
}

} // namespace ostravel
