#pragma once

#include "engine/render/Assets.h"

#include <string>
#include <vector>

namespace ostravel {

/// Packaged settings for how cameras draw.
struct RenderPipeline {
    struct RendererSettings {
        bool depthOcclusion = false;
    };

    /// The packaged pipeline, or none. Cached.
    static RenderPipelineRef Load(std::string_view path);

    std::string name;
    bool supportsHdr = false;
    int samples = 1;
    int shadowMapSize = 1024;
    std::vector<RendererSettings> renderers{{}};
};

} // namespace ostravel
