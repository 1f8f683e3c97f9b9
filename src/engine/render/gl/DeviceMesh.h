#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlName.h"

namespace ostravel {

/// The device's copy of a mesh.
class DeviceMesh {
public:
    static constexpr int AttributeCount = 4;

    explicit DeviceMesh(const Mesh& mesh) { Upload(mesh, GL_STATIC_DRAW); }

    /// Brings the copy up to date first. Returns the number of triangles drawn.
    int Draw(const Mesh& mesh, int part, int instances);

private:
    void Upload(const Mesh& mesh, GLenum usage);
    void Bind() const;

    GlBuffer vertices;
    GlBuffer indices;
    std::vector<int> partStarts; // and the end of the last
    int revision = 0;
};

} // namespace ostravel
