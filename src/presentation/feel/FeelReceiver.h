#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Mesh.h"

namespace ostravel {

class Camera;
class SceneObject;
class SpriteRenderer;

/// Stands in for a lane's receiver sprite: the same picture on a grid, whose middle swells while it swallows a bag and
/// pinches when it turns one away. Times are on the pause clock.
class FeelReceiver {
public:
    static constexpr int Rows = 21, Columns = 13; // of vertices, from the bottom left

    /// Hides the sprite. A polished receiver is sprung, and bulges further.
    FeelReceiver(SpriteRenderer& source, const Camera& camera, SceneObject& parent, bool polish);

    /// Asks for an opening of 0..1, which lapses unless it is asked again in the next moments.
    void Open(float opening);
    void Reject();
    void Tick(float dt);
    /// Shuts it at once.
    void Reset();
    /// Gives the sprite its place back.
    void Dispose();

    float Openness() const { return openness; }
    const Mesh& Grid() const { return *mesh; }

private:
    static constexpr float LongAgo = -100;

    void BuildGrid();
    void BuildRenderer(const Camera& camera, SceneObject& parent);
    void StepSpring(float dt);
    void Apply(float open);

    Handle<SpriteRenderer> source;
    bool sourceEnabled;
    Handle<SceneObject> root;
    MeshRef mesh;
    std::vector<Vec3> resting;
    std::vector<Vertex> vertices;
    float height = 0, width = 0, bottom = 0; // of the sprite, in its own units
    float openness = 0;                      // negative pinches
    float velocity = 0;
    float shownOpenness = 0;
    float rejectAt = LongAgo;
    bool polished;
    float Target = 0;
    float UpdatedAt = 0;
};

} // namespace ostravel
