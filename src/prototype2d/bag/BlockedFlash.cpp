/*
 * Runs the blocked flash as a sequence that shifts the bag and reddens a sprite, and undoes both
 * however it ends.
 */
#include "prototype2d/bag/BlockedFlash.h"

#include "engine/core/ScopeExit.h"
#include "prototype2d/bag/TweenClock.h"

namespace ostravel {
namespace {

constexpr float Duration = 0.24f;
constexpr float Reach = 0.075f; // world units
constexpr Color WarningRed{1, 0.3f, 0.16f, 1};

/// Tints a sprite for a while. A colour that the bag gives it meanwhile becomes the one to return to.
class PassingTint {
public:
    explicit PassingTint(Handle<SpriteRenderer> sprite) : sprite(sprite), rest(sprite->GetColor()), shown(rest) {}

    void Set(float amount) {
        if (!sprite) return;
        if (sprite->GetColor() != shown) rest = sprite->GetColor();
        shown = Lerp(rest, WarningRed, amount);
        sprite->SetColor(shown);
    }

private:
    Handle<SpriteRenderer> sprite;
    Color rest;
    Color shown;
};

Sequence Flash(Handle<SceneObject> bag, Handle<SpriteRenderer> flashed, bool shake) {
    const Vec3 rest = bag->Position();
    PassingTint tint(flashed);
    const auto show = [&](float swing) {
        if (shake && bag) bag->SetPosition(rest + Right * Reach * swing);
        tint.Set(std::abs(swing) * 0.92f);
    };
    // Declared last, so it is destroyed first, while the tint and the lambda it uses still exist.
    // It runs at the normal end as well as when the sequence is stopped.
    const ScopeExit restore([&] { show(0); });

    for (TweenClock clock(Duration); clock.Advance();) {
        // An eighth of the way in, the swing is 0.875 × 1: about 0.066 units to the right and 0.8
        // of the way to red.
        show((1 - clock.Linear()) * std::sin(4 * Pi * clock.Linear()));
        co_await NextFrame();
    }
}

} // namespace

void BlockedFlash::Play(Component& bag, SpriteRenderer& flashed, bool shake) {
    Stop();
    running = bag.Run(Flash(bag.Object(), flashed, shake));
}

} // namespace ostravel
