#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ray.h"
#include "engine/render/Assets.h"
#include "engine/scene/SceneObject.h"

namespace ostravel {

struct CameraSettings {
    float halfHeight = 5; // world units from the middle of the view to its top
    float nearClip = 0.3f;
    float farClip = 1000;
    Color background = Color::Black;
    std::uint32_t layerMask = ~0U;
    int order = 0; // lower ones draw first
    bool allowHdr = true;
    bool allowMultisampling = true;
    bool rendersShadows = true;
    int rendererIndex = 0; // among the pipeline's renderers
    TextureRef target;     // none for the screen
    bool isMain = false;
};

/// An orthographic view along its object's forward axis. Screen points are pixels and viewport points fractions,
/// both from the bottom left; the z of a projected point is its distance in front of the camera.
class Camera final : public Component {
public:
    explicit Camera(CameraSettings settings = {}) : settings(std::move(settings)) {}

    /// The first live camera that is marked as the main one.
    static Camera* Main();
    /// The live cameras in the order in which they draw.
    static void CollectLive(std::vector<Camera*>& cameras);

    CameraSettings& Settings() { return settings; }
    const CameraSettings& Settings() const { return settings; }
    float HalfHeight() const { return Settings().halfHeight; }
    Vec2 HalfSize() const { return Vec2(Aspect(), 1) * settings.halfHeight; }
    /// Of the target texture, or else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const;

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 point, float depth) const;
    Vec3 ViewportToWorld(Vec2 point, float depth) const;
    /// Starts on the near plane.
    Ray ScreenRay(Vec2 point) const;
    Mat4 WorldToClip() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    CameraSettings settings;
};

} // namespace ostravel
