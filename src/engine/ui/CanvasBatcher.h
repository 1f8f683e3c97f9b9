#pragma once

#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/ui/PlacedGraphic.h"

#include <span>

namespace ostravel {

/// Merges the graphics of one canvas into a few meshes in screen pixels, and refills only those that have changed.
class CanvasBatcher {
public:
    void Update(std::span<const PlacedGraphic> graphics);
    /// Adds a copy of `pattern` for each mesh.
    void Submit(const DrawItem& pattern, Vec2 viewSize, DrawList& list) const;

private:
    /// What graphics must share to be drawn together.
    struct State {
        Texture* texture;
        const Material* material;
        std::optional<Rect> clip;

        bool operator==(const State&) const = default;
    };
    struct Piece {
        Handle<Graphic> graphic;
        const struct UiMesh* mesh;
        int buildCount;
        Affine2 toScreen;
        Rect extent; // pixels
        Color tint;
        State state;

        bool operator==(const Piece&) const = default;
    };
    struct Batch {
        std::vector<Piece> pieces;
        std::vector<Piece> meshPieces; // those that the mesh was last filled with
        MeshRef mesh = Mesh::Create("Canvas batch");
    };

    static std::optional<Piece> PieceOf(const PlacedGraphic& placed);
    Batch& BatchFor(const Piece& piece);
    void Fill(Batch& batch);

    MaterialRef defaultMaterial;
    std::vector<Piece> pieces;
    std::vector<Piece> previousPieces;
    std::vector<Batch> batches; // those beyond the count are kept for their memory
    std::size_t batchCount = 0;
    std::vector<Vertex> vertices;
    Mesh::Indices indices;
};

} // namespace ostravel
