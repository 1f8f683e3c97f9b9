#pragma once

#include "engine/ui/GroupOpacity.h"
#include "engine/ui/Image.h"

namespace ostravel {

/// Dresses a flat image on its own object as a raised button whose face sinks when pressed. The owner goes on setting
/// the image's colour, sprite and material, and decides what a press does.
class RidazorPurchaseButton final : public Component {
public:
    /// Builds the layers, once, and moves the surface's children onto the face.
    void Initialize(Handle<Image> surface);

    void SetTint(Color tint);
    /// Whether it can be pressed; the component itself stays enabled.
    void SetEnabled(bool value);
    void SetPressed(bool value) { pressed = value && available; }

    bool Available() const { return available; }
    bool Pressed() const { return pressed; }
    /// 0 when up, 1 when fully down.
    float PressAmount() const { return depression; }
    // These three exist once it is initialised.
    UiRect& ContentRoot() const { return *contentRoot; }
    UiRect& VisualFace() const { return *movingFace; }
    UiRect& Glint() const { return glint->GetRect(); }

    void OnLateFrame() override;
    void OnDisable() override;

private:
    void BuildLayers();
    void SynchronizeAppearance(bool force);
    void AdvancePress();
    void Paint();

    Handle<Image> source;
    Handle<Image> shadow;
    Handle<Image> pedestal;
    Handle<Image> rim;
    Handle<Image> face;
    Handle<Image> glint;
    Handle<UiRect> movingFace;
    Handle<UiRect> contentRoot;
    Handle<GroupOpacity> contentOpacity;
    MaterialRef inheritedMaterial;
    SpriteRef inheritedSprite;
    Color paintedTint;
    float depression = 0;
    float velocity = 0;
    bool pressed = false;
    bool available = true;
    bool initialized = false;
    bool paletteDirty = true;
};

} // namespace ostravel
