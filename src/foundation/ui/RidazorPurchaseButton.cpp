/*
 * Builds a raised button out of layers under a flat image, which is then disabled but stays the
 * place where colour, sprite and material are read from. In each late frame those are compared
 * with what the layers last took, the press moves towards its target, the face is offset, and the
 * colours are redone if something they depend on has changed. The setters just record state and
 * mark the palette dirty, so they also work before Initialize, apart from the tint, which needs
 * the source.
 */
#include "foundation/ui/RidazorPurchaseButton.h"

#include "engine/core/Time.h"
#include "foundation/ui/PresentationUI.h"
#include "foundation/ui/TerminalFaceGradient.h"

namespace ostravel {
namespace {

constexpr float PressSeconds = 0.052f;
constexpr float ReleaseSeconds = 0.115f;
constexpr float LongestStep = 0.05f; // seconds; a hitch must not swallow the press
constexpr float Travel = 0.043f;     // of the button's height
constexpr float StillSpeed = 0.001f;
constexpr float SnapDistance = 0.001f;
constexpr float SnapSpeed = 0.015f;

constexpr Color UnavailableTone{0.16f, 0.25f, 0.29f};
constexpr Color EdgeTone{0.035f, 0.12f, 0.15f};
constexpr Color ShadowTone{0.004f, 0.018f, 0.029f};
constexpr Color GlintTone{0.89f, 1, 0.97f};
constexpr float EdgeShade = 0.58f;
constexpr float PressedLight = 0.045f;
constexpr float RaisedShadow = 0.36f;
constexpr float PressedShadow = 0.16f;

struct Look {
    float greying;
    float rimLight;
    float glintOpacity;
    float contentOpacity;
};
constexpr Look AvailableLook{0, 0.24f, 0.52f, 1};
constexpr Look UnavailableLook{0.7f, 0.08f, 0.16f, 0.6f};

// The bound is on the squared distance, so a single step of 1/255 in one channel, about 1.5e-5
// squared, still counts as a change.
bool LookAlike(Color a, Color b) {
    const Color gap = a - b;
    return SquaredLength(Vec4(gap.r, gap.g, gap.b, gap.a)) < 1e-10f;
}

// Keeps the alpha of `color`, so toning doesn't alter how transparent the owner made the button.
Color Toned(Color color, Color tone, float amount) {
    return Lerp(color, tone, amount).WithAlpha(color.a);
}

Image& Layer(UiParent parent, std::string name, Vec2 min, Vec2 max) {
    return PresentationUI::Panel(parent, std::move(name), min, max, Color::White, false);
}

} // namespace

void RidazorPurchaseButton::Initialize(Handle<Image> surface) {
    if (initialized || !surface) return;
    source = surface;
    // Taken before BuildLayers, which adds children of its own to the same object; listed later,
    // the layers would be moved into the content as well.
    const std::vector<SceneObject*> content = source->Object().Children();
    BuildLayers();
    for (SceneObject* child : content) child->SetParent(&contentRoot->Object());
    source->SetEnabled(false);
    initialized = true;
    SynchronizeAppearance(true);
    Paint();
}

void RidazorPurchaseButton::SetTint(Color tint) {
    if (!source || LookAlike(source->GetColor(), tint)) return;
    source->SetColor(tint);
    paletteDirty = true;
}

void RidazorPurchaseButton::SetEnabled(bool value) {
    if (value == available) return;
    available = value;
    // A button that becomes unavailable while held lets go, and then rises over the following
    // frames.
    pressed = pressed && available;
    paletteDirty = true;
}

void RidazorPurchaseButton::OnLateFrame() {
    if (!initialized) return;
    SynchronizeAppearance(false);
    AdvancePress();
    // Shadow and pedestal hang from the source and stay put while the face sinks: a button 100
    // high goes down 4.3 at full depression.
    movingFace->SetOffset({0, depression == 0 ? 0 : source->GetRect().Size().y * -Travel * depression});
    if (paletteDirty || !LookAlike(source->GetColor(), paintedTint)) Paint();
}

// Drops the press at once instead of easing, and repaints here so that the colours match the
// raised face. Before Initialize there are no layers to touch.
void RidazorPurchaseButton::OnDisable() {
    pressed = false;
    depression = velocity = 0;
    if (!initialized) return;
    movingFace->SetOffset({});
    Paint();
}

void RidazorPurchaseButton::BuildLayers() {
    shadow = Layer(*source, "Purchase soft shadow", {-0.004f, -0.075f}, {1.004f, 0.955f});
    pedestal = Layer(*source, "Purchase lower edge", {0, -0.045f}, {1, 0.955f});
    movingFace = PresentationUI::Rect(*source, "Purchase raised face");
    rim = Layer(*movingFace, "Purchase illuminated rim", {0, 0}, {1, 1});
    face = Layer(*movingFace, "Purchase face", {0.0035f, 0.03f}, {0.9965f, 0.97f});
    face->Object().Add<TerminalFaceGradient>();
    glint = Layer(*movingFace, "Purchase top glint", {0.065f, 0.948f}, {0.935f, 0.965f});
    contentRoot = PresentationUI::Rect(*movingFace, "Purchase button content");
    contentOpacity = contentRoot->Object().Add<GroupOpacity>();
}

void RidazorPurchaseButton::SynchronizeAppearance(bool force) {
    if (force || source->GetMaterial() != inheritedMaterial) {
        inheritedMaterial = source->GetMaterial();
        PresentationUI::SetMaterial(*source, inheritedMaterial);
    }
    if (force || source->GetSprite() != inheritedSprite) {
        inheritedSprite = source->GetSprite();
        // The glint isn't among them and keeps its plain panel. Mode and multiplier are copied
        // along with a new sprite; a change to either alone isn't noticed.
        for (const Handle<Image>& layer : {shadow, pedestal, rim, face}) {
            layer->SetSprite(inheritedSprite);
            layer->SetMode(source->GetMode());
            layer->SetPixelsPerUnitMultiplier(source->PixelsPerUnitMultiplier());
        }
    }
}

void RidazorPurchaseButton::AdvancePress() {
    const float target = pressed ? 1 : 0;
    // Both must be at rest: a face passing its target at speed still has to settle.
    if (Approximately(depression, target) && std::abs(velocity) <= StillSpeed) return;
    const float step = std::min(Time::UnscaledDelta(), LongestStep);
    depression = SmoothDamp(depression, target, velocity, pressed ? PressSeconds : ReleaseSeconds, step);
    // Ends the damping on exactly 0 or 1, after which the early return above stops further
    // repaints.
    if (std::abs(depression - target) < SnapDistance && std::abs(velocity) < SnapSpeed) {
        depression = target;
        velocity = 0;
    }
    // The face's light and the shadow's opacity depend on the depression.
    paletteDirty = true;
}

void RidazorPurchaseButton::Paint() {
    paintedTint = source->GetColor();
    const Look& look = available ? AvailableLook : UnavailableLook;
    const Color base = Toned(paintedTint, UnavailableTone, look.greying);
    face->SetColor(Lerp(base, Color::White, depression * PressedLight));
    rim->SetColor(Lerp(base, Color::White, look.rimLight));
    pedestal->SetColor(Toned(base, EdgeTone, EdgeShade));
    // Fades as the face nears the ground: 0.36 up, 0.26 halfway, 0.16 down, each times the tint's
    // alpha.
    shadow->SetColor(ShadowTone.WithAlpha(Lerp(RaisedShadow, PressedShadow, depression) * base.a));
    glint->SetColor(GlintTone.WithAlpha(look.glintOpacity * base.a));
    contentOpacity->SetAlpha(look.contentOpacity);
    paletteDirty = false;
}

} // namespace ostravel
