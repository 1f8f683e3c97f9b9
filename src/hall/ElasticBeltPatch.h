#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include <optional>
#include <vector>

namespace ostravel {

/// Stands in for a belt's sprite while a bag presses into it: the same picture on a grid that pinches and sinks, then
/// springs back. It runs on game time.
class ElasticBeltPatch {
public:
    /// Starts hidden, as a child of the belt.
    explicit ElasticBeltPatch(SpriteRenderer& original);
    ElasticBeltPatch(const ElasticBeltPatch&) = delete;
    ElasticBeltPatch& operator=(const ElasticBeltPatch&) = delete;

    bool Active() const { return active; }

    /// A pull that is not released lets go by itself.
    void PullAt(Vec3 worldPoint);
    void Release();
    /// Once a frame.
    void Tick();
    /// Shows the sprite again.
    void Reset();
    /// Safe after the belt has gone.
    void Dispose();

private:
    static constexpr float Never = -100;

    /// None once the patch has come to rest.
    std::optional<float> Amplitude() const;
    void Deform(float amplitude);
    void CopyLookOfSource();

    Handle<SpriteRenderer> source;
    Handle<SceneObject> root;
    Handle<MeshRenderer> renderer;
    MeshRef mesh;
    std::vector<Vec3> rest;
    std::vector<Vertex> vertices;
    float bottom = 0; // in the sprite's own units
    float height = 0;
    float started = Never;
    float released = Never;
    float center = 0; // of the pull, as a fraction of the height
    bool active = false;
};

} // namespace ostravel
