/*
 * Assembles a glow, an offset base, a neon edge and a clickable face under one root, then animates
 * them together. Fade, bob and light follow from the time alone, but the scale eases from its last
 * value, so Animate must be called steadily with the true delta.
 */
#include "menus/startup/PlayButton.h"

#include "engine/ui/GroupOpacity.h"
#include "engine/ui/ShadowEffect.h"
#include "foundation/ui/LocalizedUiText.h"
#include "foundation/ui/PresentationUI.h"
#include "foundation/ui/StartupButtonPress.h"
#include "foundation/ui/StartupGlowGraphic.h"
#include "foundation/ui/StartupNeonFace.h"
#include "menus/startup/MenuBuilders.h"

namespace ostravel {
namespace {

constexpr float FadeDelay = 0.27f, FadeSeconds = 0.65f;
constexpr float BreathSeconds = 3.8f;
constexpr float PressedScale = 0.97f, FullBreathScale = 1.04f;
constexpr float ScaleRate = 18;
constexpr float Depth = 14, Rise = 14, Bob = 3; // canvas units

constexpr Color PoolLight{0.4f, 1, 0.824f, 1};
constexpr Color NeonLight{0.73f, 1, 0.925f, 1};

} // namespace

PlayButton::PlayButton(SceneObject& menu, std::function<void()> play)
    : playRoot(PresentationUI::Rect(menu, "Mint play group", {0.185f, 0.11f}, {0.815f, 0.184f})),
      playFade(playRoot->Object().Add<GroupOpacity>()) {
    pool = PresentationUI::Draw<StartupGlowGraphic>(*playRoot, "Breathing light on floor", {-0.15f, -0.46f},
                                                    {1.15f, 0.18f}, {0.2f, 1, 0.74f, 0.6f});
    poolRoot = pool->GetRect();
    auto& depth = PresentationUI::Draw<StartupNeonFace>(*playRoot, "Button depth", {0, 0}, {1, 1});
    // The base has the same rectangle as the face and shows as thickness only because it is
    // shifted 14 units down.
    depth.baseOnly = true;
    depth.GetRect().SetOffset({0, -Depth});
    core = PresentationUI::Draw<StartupGlowGraphic>(*playRoot, "Neon beneath lower edge", {0.07f, -0.08f},
                                                    {0.93f, 0.015f}, NeonLight);
    BuildFace(std::move(play));
}

void PlayButton::BuildFace(std::function<void()> play) {
    SceneObject& face = PresentationUI::Draw<StartupNeonFace>(*playRoot, "Play", {0, 0}, {1, 1}).Object();
    // `play` is moved into the button, so it is spent after this line. The button has no tints;
    // Animate shows a press through the scale instead.
    button = face.Add<Button>(std::move(play), Button::NoTints);
    press = face.Add<StartupButtonPress>();
    caption = MenuBuilders::LocalizedLabel(face, "menu.play", {0, 0}, {1, 1}, 71, {0.945f, 1, 0.961f, 1});
    caption->SetFont(PresentationUI::Font());
    caption->Object().Add<ShadowEffect>(Color{0, 0.1f, 0.08f, 0.55f});
}

void PlayButton::SetCaption(std::string_view key) const {
    // BuildFace has already bound this label to menu.play; this binds the same label to another
    // key.
    LocalizedUiText::Bind(caption, key);
}

void PlayButton::SetInteractable(bool interactable) const {
    button->SetInteractable(interactable);
}

void PlayButton::Animate(float time, float delta) {
    const float shown = SmoothStep((time - FadeDelay) / FadeSeconds);
    const float breath = MenuBuilders::Breath(time, BreathSeconds);
    // A press overrides the breath. Otherwise the target follows it: a breath of 0.5 gives 1.02.
    const float targetScale = press->Pressed() ? PressedScale : Lerp(1, FullBreathScale, breath);
    // Covers part of the way to the target on each call, so press and release glide instead of
    // jumping.
    buttonScale = Lerp(buttonScale, targetScale, EaseFactor(ScaleRate, delta));

    playFade->SetAlpha(shown);
    playRoot->Object().SetLocalScale(buttonScale);
    // At time 0 this is -14. Once fully shown it bobs between 0 and 3; at 1.9 s, half a breath, it
    // is 3.
    playRoot->SetOffset({0, Bob * breath + Rise * (shown - 1)});
    // Replaces the colour given at construction, hue as well as alpha, from the first call on.
    pool->SetColor(PoolLight.WithAlpha(Lerp(0.26f, 0.88f, breath)));
    poolRoot->Object().SetLocalScale(Lerp(Vec3(0.9f, 0.85f, 1), Vec3(1.12f, 1.05f, 1), breath));
    core->SetColor(NeonLight.WithAlpha(Lerp(0.42f, 1, breath)));
}

} // namespace ostravel
