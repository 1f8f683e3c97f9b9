#pragma once

#include "presentation/victory/BaggageCelebration.h"

namespace ostravel {

class Camera;
class GroupOpacity;
class Image;
class TextLabel;
class UiRect;

/// The end of a heap: a title that is stamped twice, bouncing bags, and the ways on. Its times are on the pause clock.
class VictoryBaggageTag final : public Component {
public:
    struct Actions {
        std::function<void()> next;             // another heap
        std::function<void(bool second)> stamp; // the sound of a beat
        std::function<void()> menu;             // may be left out
    };

    /// Once, before anything else. Builds it hidden.
    void Initialize(Camera& camera, Actions callbacks, BaggageCelebration::MaterialFactory materialFactory);
    /// The cycle seeds the celebration.
    void Show(int cycle);
    void Hide();
    /// Takes every press while it is visible. A tap on the title plays it again.
    bool PointerDown(Vec2 point);

    bool Visible() const { return visible; }
    bool CascadePlaying() const { return celebration && celebration->Playing(); }
    Vec2 ContinueScreenPoint() const;

    void OnFrame() override;

private:
    void BuildTitle();
    void BuildButtons();
    void Animate();
    void AnimateTitle(float arrived, float sinceStamp);
    void Beat(float sinceStamp);
    void Replay();

    bool visible = false;
    Actions actions;
    Handle<SceneObject> canvasRoot;
    Handle<Image> dim;
    Handle<BaggageCelebration> celebration;
    Handle<UiRect> tagRect, button, menuButton;
    Handle<TextLabel> first, second; // each shows from its beat on
    Handle<GroupOpacity> fade, buttonFade;
    float shownAt = 0;
    float stampedAt = 0; // what the beats count from
    float lastReplay = -10;
    int beat = 0; // how many have sounded
    int celebrationSeed = 0;
};

} // namespace ostravel
