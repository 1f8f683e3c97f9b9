#pragma once

#include "engine/render/Assets.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"

#include <optional>

namespace ostravel {

/// Something that a canvas draws in its object's rectangle; one to an object. Its mesh is kept until the rectangle or
/// the colour changes, it is enabled again, or MarkDirty is called. An override of OnEnable must call this one.
class Graphic : public Component {
public:
    UiRect& GetRect() const { return Object().GetOrAdd<UiRect>(); }

    Color GetColor() const { return color; }
    void SetColor(Color value) { Change(color, value); }
    /// Multiplies the finished mesh, after its effects. Buttons show their state with it.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    /// None stands for the default canvas material.
    const MaterialRef& GetMaterial() const { return material; }
    void SetMaterial(MaterialRef value) { material = std::move(value); }
    /// Whether the pointer stops at its rectangle. Off at first.
    bool TakesHits() const { return takesHits; }
    void SetTakesHits(bool value) { takesHits = value; }
    /// Whether a RectMask above it clips it. On at first.
    bool IsMaskable() const { return maskable; }
    void SetMaskable(bool value) { maskable = value; }

    void MarkDirty() { dirty = true; }
    /// As it would be drawn now, effects included. Needs no renderer.
    const UiMesh& CurrentMesh();
    /// How often the mesh has been built.
    int BuildCount() const { return buildCount; }

    void OnEnable() override { MarkDirty(); }

    // For the canvas.
    const UiMesh& MeshAt(const UiPlacement& placement);
    /// The box around that mesh, or none when nothing of it would show.
    const std::optional<Rect>& VisibleExtent() const { return visibleExtent; }
    /// What is drawn for that mesh.
    virtual const UiMesh& DrawnMesh() { return builtMesh; }
    /// None draws plain white.
    virtual TextureRef MainTexture() const { return nullptr; }
    /// Whether its pivot should be moved onto a pixel's corner.
    virtual bool SnapsToPixels() const { return false; }

protected:
    /// Fills the empty mesh. `rect` is in canvas units, about the pivot.
    virtual void BuildMesh(UiMesh& mesh, const Rect& rect) = 0;
    /// Pixels per canvas unit of the mesh being built.
    float PixelScale() const { return builtScale; }

    /// Sets a field that the mesh depends on; true when that changed it.
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        MarkDirty();
        return true;
    }

private:
    void Rebuild();

    Color color = Color::White;
    Color tint = Color::White;
    MaterialRef material;
    bool takesHits = false;
    bool maskable = true;

    UiMesh builtMesh;
    std::optional<Rect> visibleExtent;
    Rect builtRect;
    float builtScale = 1;
    int buildCount = 0;
    bool dirty = true;
};

} // namespace ostravel
