/*
 * Turns placed graphics into pieces, groups the pieces into batches of one state, and adds a draw
 * item for each batch. Update compares the pieces with those of the last call and stops early when
 * they are equal; otherwise it regroups them and refills only the meshes whose pieces differ.
 * Submit then reads the batches, so it follows Update.
 */
#include "engine/ui/CanvasBatcher.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Graphic.h"

namespace ostravel {
namespace {

/// Only what is drawn at its own size gains from lying on the pixel grid; anything turned or scaled moves smoothly.
Affine2 SnappedToPixels(const UiPlacement& placement) {
    Affine2 toScreen = placement.toScreen;
    if (toScreen.xAxis == Vec2(placement.pixelScale, 0) && toScreen.yAxis == Vec2(0, placement.pixelScale))
        toScreen.origin = glm::round(toScreen.origin);
    return toScreen;
}

} // namespace

void CanvasBatcher::Update(std::span<const PlacedGraphic> graphics) {
    if (!defaultMaterial) defaultMaterial = Material::Create(Shader::DefaultCanvas(), "Default canvas");
    // Swapping keeps the memory of both lists in use, and leaves the last pass to compare with.
    std::swap(pieces, previousPieces);
    pieces.clear();
    for (const PlacedGraphic& placed : graphics)
        if (const auto piece = PieceOf(placed)) pieces.push_back(*piece);
    if (pieces == previousPieces) return;

    batchCount = 0;
    for (const Piece& piece : pieces) BatchFor(piece).pieces.push_back(piece);
    for (Batch& batch : std::span(batches).first(batchCount))
        if (batch.pieces != batch.meshPieces) Fill(batch);
}

void CanvasBatcher::Submit(const DrawItem& pattern, Vec2 viewSize, DrawList& list) const {
    for (const Batch& batch : std::span(batches).first(batchCount)) {
        const State& state = batch.pieces.front().state;
        DrawItem& item = list.emplace_back(pattern);
        item.mesh = batch.mesh.get();
        item.material = state.material ? state.material : defaultMaterial.get();
        item.mainTexture = state.texture;
        // The clip becomes a fraction of the view: pixels 540 to 1080 of a width of 1080 give 0.5
        // to 1.
        if (state.clip) item.clip = Rect::FromCorners(state.clip->Min() / viewSize, state.clip->Max() / viewSize);
    }
}

std::optional<CanvasBatcher::Piece> CanvasBatcher::PieceOf(const PlacedGraphic& placed) {
    Graphic& graphic = *placed.graphic;
    const Color tint = graphic.Tint().WithAlpha(graphic.Tint().a * placed.opacity);
    if (tint.a <= 0) return {};
    graphic.MeshAt(placed.placement);
    if (!graphic.VisibleExtent()) return {};

    const UiMesh& mesh = graphic.DrawnMesh();
    const Affine2 toScreen = graphic.SnapsToPixels() ? SnappedToPixels(placed.placement) : placed.placement.toScreen;
    const State state{graphic.MainTexture().get(), graphic.GetMaterial().get(), placed.clip};
    // The mesh is held by address, so the build count is what tells a rebuilt mesh from the one
    // compared before.
    return Piece{graphic, &mesh, graphic.BuildCount(), toScreen, toScreen.Apply(*graphic.VisibleExtent()), tint, state};
}

// A piece may be drawn earlier than its turn as long as it passes nothing that it overlaps.
CanvasBatcher::Batch& CanvasBatcher::BatchFor(const Piece& piece) {
    const auto overlaps = [&](const Piece& other) { return other.extent.Overlaps(piece.extent); };
    // Walks back from the newest batch. With A and C of one state and B of another between them, C
    // joins A unless it overlaps B; then it opens a new batch, so that it still covers B.
    for (std::size_t i = batchCount; i-- > 0;) {
        if (batches[i].pieces.front().state == piece.state) return batches[i];
        if (std::ranges::any_of(batches[i].pieces, overlaps)) break;
    }
    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount++];
    // Only the pieces are cleared: meshPieces still tells what the mesh holds, so a batch that
    // comes out the same is not refilled. The caller must add a piece at once, since the front one
    // is read for the state.
    batch.pieces.clear();
    return batch;
}

void CanvasBatcher::Fill(Batch& batch) {
    vertices.clear();
    indices.clear();
    for (const Piece& piece : batch.pieces) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const bool tinted = piece.tint != Color::White;
        // Indices count from the piece's own first vertex: after a piece of 4 vertices, the next
        // one's index 0 becomes 4.
        for (const std::uint32_t index : piece.mesh->indices) indices.push_back(first + index);
        for (const UiVertex& vertex : piece.mesh->vertices) {
            const Color32 color = tinted ? Color32::From(vertex.color.ToColor() * piece.tint) : vertex.color;
            vertices.push_back({Vec3(piece.toScreen.Apply(vertex.position), 0), Back, vertex.uv, color});
        }
    }
    batch.mesh->SetGeometry(vertices, indices);
    batch.meshPieces = batch.pieces;
}

} // namespace ostravel
