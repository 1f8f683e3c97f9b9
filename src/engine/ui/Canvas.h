#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/ui/UiPlacement.h"

#include <memory>
#include <optional>

namespace ostravel {

class CanvasBatcher;
class CanvasLayout;
class Graphic;

struct CanvasSettings {
    Handle<Camera> camera;   // without one it is drawn over the screen, after all cameras
    float planeDistance = 1; // world units in front of the camera
    int sortingOrder = 0;
    std::optional<Vec2> referenceSize = Vec2(1080, 2400); // without one a unit is a pixel
    float match = 1;                                      // the scale follows the width at 0 and the height at 1
    bool takesPointer = false;                            // whether its graphics are hit and its listeners called
};

/// Fills the view and draws the graphics below its object, in hierarchy order. Canvases do not nest.
class Canvas final : public Drawable {
public:
    explicit Canvas(CanvasSettings settings = {});
    ~Canvas() override;

    /// The topmost graphic under the point that takes hits, of all live canvases that take the pointer.
    static Graphic* HitTest(Vec2 screenPoint);

    const CanvasSettings& Settings() const { return settings; }
    Camera* GetCamera() const { return settings.camera.Get(); }
    /// Of the camera's target, or else of the screen.
    Vec2 PixelSize() const;
    /// Pixels per canvas unit.
    float ScaleFactor() const;
    UiPlacement Placement() const;

    void Submit(const Camera& camera, DrawList& list) override;
    void SubmitOverlay(DrawList& list) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Graphic* TopmostAt(Vec2 screenPoint);
    void Draw(const DrawItem& pattern, DrawList& list);

    CanvasSettings settings;
    std::unique_ptr<CanvasLayout> layout;
    std::unique_ptr<CanvasBatcher> batcher;
};

} // namespace ostravel
