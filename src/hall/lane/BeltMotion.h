#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <optional>
#include <vector>

namespace ostravel {

/// Moves a lane's belt: the pattern of its surface, or the rollers of a belt made of shapes.
class BeltMotion {
public:
    static constexpr float RollerSpeed = 0.42f; // phases a second
    static const PropertyId BeltPhaseProperty;
    static const PropertyId BeltRepeatProperty;

    /// The surface needs a material that scrolls.
    void Scroll(SpriteRenderer& surface);
    /// The rollers circle along their parent's y, over a length that is centred on it.
    void AddRollerTrack(std::vector<Handle<SceneObject>> rollers, float length);
    /// Only the phase's fractional part counts.
    void ApplyBeltMotionPhase(float phase);

private:
    struct RollerTrack {
        std::vector<Handle<SceneObject>> Rollers;
        float MinY;
        float MaxY;
    };

    Handle<SpriteRenderer> beltSurface;
    // Only for a surface whose material scrolls. Read back from the renderer before each change, so that values which
    // others have set there since stay.
    std::optional<ShaderValues> beltProperties;
    std::vector<RollerTrack> rollerTracks;
};

} // namespace ostravel
