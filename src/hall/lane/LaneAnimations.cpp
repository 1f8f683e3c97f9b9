/*
 * Plays a lane's short animations as sequences that pose objects once a frame. RevealBridge shows
 * the bridge and picks one of three reveals to suit the artwork, NodToolbox and PutToolboxAway
 * move the toolbox, and PulseRed flashes an alarm. UndoRepair is immediate and brings the lane
 * back to its unrepaired look. Several sequences take the present colour or scale as the one to
 * return to, so what they find at the start matters.
 */
#include "hall/lane/LaneAnimations.h"

#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "hall/lane/BeltSegment.h"

#include <functional>

namespace ostravel {
namespace {

constexpr float NodSeconds = 0.16f;
constexpr float RevealSeconds = 0.92f;
constexpr float LeaveSeconds = 0.18f;
constexpr float FlashSeconds = 0.32f;

/// Poses once a frame with the share of the time that has passed, which is 1 in the last.
Sequence Animate(float seconds, std::function<void(float)> pose) {
    // Time is added before posing, so share 0 is skipped and the last pose gets exactly 1. At 0.05
    // seconds a frame, 0.16 seconds gives about 0.31, 0.63, 0.94 and 1.
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::Delta();
        pose(Clamp01(elapsed / seconds));
        co_await NextFrame();
    }
}

void SetOpacity(const Handle<SpriteRenderer>& renderer, float opacity) {
    if (renderer) renderer->SetColor(renderer->GetColor().WithAlpha(opacity));
}

/// The colour with its alpha multiplied by the factor, clamped to 0..1.
Color WithAlpha(Color color, float factor) {
    return color.WithAlpha(color.a * Clamp01(factor));
}

/// A part of the span, and the colour that it fades in to.
class SpanFade {
public:
    // Remembers the colour at construction, so it has to be made before the part is first faded. A
    // missing part is allowed and ignored.
    explicit SpanFade(Handle<SpriteRenderer> part) : part(part), shown(part ? part->GetColor() : Color::White) {}
    void Show(float share) const {
        if (part) part->SetColor(WithAlpha(shown, share));
    }

private:
    Handle<SpriteRenderer> part;
    Color shown;
};

// Takes the parts by value, because the sequence goes on running after its caller has returned.
Sequence FadeInSpan(LaneParts parts) {
    if (SceneObject* span = parts.completeSpanVisualRoot.Get()) {
        span->SetLocalPosition({});
        span->SetLocalScale(1);
    }
    const SpanFade frame(parts.spanFrameRenderer), belt(parts.beltSurfaceRenderer);
    const SpanFade lowerTurn(parts.integratedLowerTurnRenderer);
    const auto show = [&](float frameAndBelt, float turn) {
        frame.Show(frameAndBelt);
        belt.Show(frameAndBelt);
        lowerTurn.Show(turn);
    };
    const auto fade = [&](float progress) {
        // The turn stays hidden up to 0.7, is half shown at 0.81 and is complete at 0.92. Show
        // clamps shares outside 0 to 1.
        show(SmoothStep(progress), InverseLerp(0.7f, 0.92f, progress)); // the lower turn comes last
        parts.motion.ApplyBeltMotionPhase(progress * BeltMotion::RollerSpeed);
    };
    // Hides everything before the first timed pose, so the finished span does not show ahead of
    // its fade.
    show(0, 0);
    co_await Animate(RevealSeconds, fade);
    show(1, 1);
}

/// The section hangs from its upper edge, so it unrolls toward the dock.
Sequence LowerSection(Handle<SceneObject> section) {
    // The lambda captures the handle by value, since this function returns before the animation
    // has run. A reference to the parameter would dangle.
    return Animate(RevealSeconds, [section](float progress) { section->SetLocalScale({1, SmoothStep(progress), 1}); });
}

Sequence GrowSegment(Handle<SceneObject> segment, Vec3 start, Vec3 end) {
    const float fullLength = Distance(start, end);
    const auto grow = [&](float progress) {
        const float length = fullLength * SmoothStep(progress);
        // The segment is centred on its holder, so moving it by half the length keeps the start
        // edge still. From y 0 to 4, half way through, it is 2 long and centred at 1. This relies
        // on the end lying straight above the start.
        segment->SetLocalPosition(start + Up * (length / 2));
        SetSegmentLength(*segment, length);
    };
    co_await Animate(RevealSeconds, grow);
    segment->SetLocalPosition((start + end) / 2.0f);
    SetSegmentLength(*segment, fullLength);
}

} // namespace

Sequence NodToolbox(Handle<SceneObject> toolbox) {
    if (!toolbox) co_return;
    const Vec3 scale = toolbox->LocalScale();
    const Quat rotation = toolbox->LocalRotation();
    const auto lean = [=](float amount) {
        toolbox->SetLocalScale(scale * (1 + 0.13f * amount));
        toolbox->SetLocalRotation(rotation * Euler(0, 0, 3.5f * amount));
    };
    // The sine rises from 0 to 1 and falls back, so the toolbox is 13 percent larger and leans
    // furthest at half time.
    const auto nod = [&](float progress) { lean(std::sin(Pi * progress)); };
    co_await Animate(NodSeconds, nod);
    // The sine of a rounded pi is not exactly 0, so the starting pose is set once more.
    lean(0);
}

// Not a sequence itself, so the bridge becomes active during the call. The common master artwork
// is asked about first and wins if both tests hold.
Sequence RevealBridge(const LaneArtwork& artwork, const LaneParts& parts) {
    parts.bridgeRoot->SetActive(true);
    if (artwork.UsesCommonMasterArtwork()) return FadeInSpan(parts);
    if (artwork.UsesProductionArtwork()) return LowerSection(parts.bridgeRoot);
    return GrowSegment(parts.bridgeRoot, parts.bridgeStart, parts.bridgeEnd);
}

Sequence PutToolboxAway(Handle<SceneObject> toolbox) {
    if (!toolbox) co_return;
    const Vec3 scale = toolbox->LocalScale();
    // Squaring makes the start slow: half way through, the scale has dropped just to 0.93.
    const auto shrink = [&](float progress) { toolbox->SetLocalScale(scale * Lerp(1.0f, 0.72f, Square(progress))); };
    co_await Animate(LeaveSeconds, shrink);
    // Hidden before its scale is reset, so the jump back to full size is not seen.
    toolbox->SetActive(false);
    toolbox->SetLocalScale(1);
}

Sequence PulseRed(LaneParts parts) {
    static constexpr Color AlarmLight{1, 0.25f, 0.14f};
    static constexpr Color AlarmGlow{1, 0.12f, 0.045f, 0.38f};
    const Color light = parts.statusLight ? parts.statusLight->GetColor() : Color::White;
    const Color glow = parts.laneGlow ? parts.laneGlow->GetColor() : Color::Clear;

    const auto swell = [&](float pulse) {
        if (parts.visualRoot) parts.visualRoot->SetLocalScale(1 + 0.025f * pulse);
    };
    const auto flash = [&](float progress) {
        // The absolute value turns two sine waves into four flashes that die away, with strengths
        // of about 0.875, 0.625, 0.375 and 0.125. At the end the pulse is 0, which gives the
        // lights their first colours back.
        const float pulse = std::abs((1 - progress) * std::sin(4 * Pi * progress));
        swell(pulse);
        if (parts.statusLight) parts.statusLight->SetColor(Lerp(light, AlarmLight, 0.72f * pulse));
        if (parts.laneGlow) parts.laneGlow->SetColor(Lerp(glow, AlarmGlow, pulse));
    };
    // Resets the scale even if the sequence is destroyed before it ends.
    const ScopeExit restore([&] { swell(0); });
    co_await Animate(FlashSeconds, flash);
}

void UndoRepair(const LaneParts& parts) {
    // A fade cut short leaves these parts half transparent, and the next FadeInSpan would take
    // that as its full colour.
    for (const auto& part : {parts.spanFrameRenderer, parts.beltSurfaceRenderer, parts.integratedLowerTurnRenderer})
        SetOpacity(part, 1);
    if (parts.bridgeRoot) parts.bridgeRoot->SetActive(false);
    if (const auto& toolbox = parts.toolboxVisualRoot) {
        toolbox->SetActive(true);
        toolbox->SetLocalScale(1);
        // A nod cut short would otherwise leave the toolbox leaning.
        toolbox->SetLocalRotation(parts.toolboxUpright);
    }
}

} // namespace ostravel
