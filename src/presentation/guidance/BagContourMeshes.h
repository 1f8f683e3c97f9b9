#pragma once

#include "engine/render/Assets.h"

#include <string_view>
#include <vector>

namespace ostravel {

/// The coarse, smooth shapes from which contours are drawn. All bags of a kind share one, and so share a draw call.
struct BagContourMeshes {
    /// The packaged table, which pairs the paths of models, or none. Cached.
    static std::shared_ptr<const BagContourMeshes> Load(std::string_view path);
    /// For a mesh that has no silhouette: a copy whose normals agree at hard edges, so that it swells without cracks.
    static MeshRef WeldedCopy(const Mesh& source);

    MeshRef Find(const MeshRef& source) const;

    std::vector<MeshRef> Sources;
    std::vector<MeshRef> Silhouettes; // at the same indices
};

} // namespace ostravel
