/*
 * Keeps a mesh in one vertex buffer and one index buffer, with the parts' indices back to back.
 * Upload records where each part starts, and Draw uses these starts to pick one part or the whole.
 * Draw also uploads again when the mesh's revision has moved on.
 */
#include "engine/render/gl/DeviceMesh.h"

#include "engine/render/DrawList.h"

namespace ostravel {
namespace {

constexpr GLsizeiptr IndexSize = sizeof(std::uint32_t);

void PointAttribute(GLuint location, int size, GLenum type, std::size_t offset) {
    // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.
    glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
}

} // namespace

int DeviceMesh::Draw(const Mesh& mesh, int part, int instances) {
    if (revision != mesh.Revision()) Upload(mesh, GL_DYNAMIC_DRAW);
    Bind();
    const bool whole = part == DrawItem::AllParts;
    const int first = whole ? 0 : partStarts[part];
    const int count = (whole ? partStarts.back() : partStarts[part + 1]) - first;
    // The offset counts bytes, not indices: index 6 lies at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(first * IndexSize), instances);
    return count / 3 * instances;
}

void DeviceMesh::Upload(const Mesh& mesh, GLenum usage) {
    revision = mesh.Revision();
    // Parts of 6 and 12 indices give starts 0, 6, 18. Part 1 then draws 18 - 6 = 12 indices from
    // 6, and the whole mesh 18 from 0.
    partStarts.assign(1, 0);
    for (const Mesh::Indices& part : mesh.Parts())
        partStarts.push_back(partStarts.back() + static_cast<int>(part.size()));

    Bind();
    glBufferData(GL_ARRAY_BUFFER, std::ssize(mesh.Vertices()) * GLsizeiptr{sizeof(Vertex)}, mesh.Vertices().data(),
                 usage);
    // Only reserves the room; the loop then writes each part at its start.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, partStarts.back() * IndexSize, nullptr, usage);
    for (std::size_t i = 0; i < mesh.Parts().size(); ++i) {
        const Mesh::Indices& part = mesh.Parts()[i];
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, partStarts[i] * IndexSize, std::ssize(part) * IndexSize, part.data());
    }
}

// The painter's single vertex array serves every mesh, so the pointers are set again for each
// draw. Each takes the buffer bound at that moment.
void DeviceMesh::Bind() const {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    PointAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    PointAttribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    PointAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    PointAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

} // namespace ostravel
