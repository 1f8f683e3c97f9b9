#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/DeviceAssets.h"
#include "engine/render/gl/ViewBuffer.h"

namespace ostravel {

/// Draws items in the order given into the bound surface. Each run of items that share a mesh, a shader and that
/// shader's shared values is one instanced draw call.
class Painter {
public:
    explicit Painter(DeviceAssets& assets);

    /// Leaves the device's state fit for clearing and copying.
    void Draw(std::span<const DrawItem> items, const ViewUniforms& view);

    /// The draw calls and triangles since the last call.
    Graphics::Statistics TakeCounts() { return std::exchange(counts, {}); }

private:
    /// The instance attributes of assets/Shaders/Prelude.inc, followed by the shader's own.
    struct Instance {
        std::array<Vec4, 3> toWorld;
        Vec4 tint;
        Vec4 uvRect;
        std::array<Vec4, ShaderSource::MaxInstancedProperties> properties;
    };

    static constexpr int InstanceAttributeCount = sizeof(Instance) / sizeof(Vec4);

    void UploadInstances(std::span<const DrawItem> items);
    void PointAtInstance(std::size_t first) const;
    void DrawRun(const DrawItem& item, std::size_t first, std::size_t count);
    void SetSharedValues(const DrawItem& item, const Program& program);

    DeviceAssets& assets;
    GlVertexArray vertexArray;
    GlBuffer instanceBuffer;
    ViewBuffer viewBuffer;
    std::vector<Instance> instances;
    Graphics::Statistics counts;
};

} // namespace ostravel
