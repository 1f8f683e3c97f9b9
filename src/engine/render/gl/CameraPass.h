#pragma once

#include "engine/render/DrawQueue.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/gl/OcclusionMap.h"
#include "engine/render/gl/ShadowMap.h"

namespace ostravel {

/// Draws what one camera sees, as the active pipeline asks and the device allows.
class CameraPass {
public:
    CameraPass(DeviceAssets& assets, Painter& painter, const DeviceLimits& limits)
        : assets(assets), painter(painter), limits(limits) {}

    void Draw(const Camera& camera, const Surface& target);

private:
    void AddSurroundings(ViewUniforms& view);
    void AddShade(const Camera& camera, const RenderPipeline& pipeline, ViewUniforms& view);
    Surface::Format SceneFormat(const Camera& camera, const RenderPipeline& pipeline) const;
    void Deliver(const Surface::Format& format, const Surface& target);

    DeviceAssets& assets;
    Painter& painter;
    DeviceLimits limits;
    DrawQueue queue;
    ShadowMap shadowMap;
    OcclusionMap occlusionMap;
    std::optional<Surface> scene;    // multisampled, HDR or both
    std::optional<Surface> resolved; // between the two, when it is both
};

} // namespace ostravel
