/*
 * Draws the floating repair sign and turns a press on it into a repair. Build has to run before
 * Tick, which then sets visibility, height, tilt and scale afresh each time from the unscaled
 * clock, so no animation state is kept apart from the moment of the last dip. A press goes from
 * PointerDown through OpenRepairOffer to YellowRepair, whose success time comes back through
 * ShouldShow and ScaleAt and makes the sign shrink and vanish.
 */
#include "presentation/repair/RepairSign.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ShadowEffect.h"
#include "foundation/art/MissingArt.h"
#include "foundation/text/RidazorLocalization.h"
#include "foundation/ui/PresentationUI.h"
#include "pilot/hand/BagPicker.h"
#include "presentation/adverts/RepairAdverts.h"
#include "presentation/hud/Overlay.h"
#include "presentation/repair/YellowRepair.h"
#include "presentation/windows/SettingsHost.h"

namespace ostravel {
namespace {

constexpr float BobPeriod = 3.2f;
constexpr float BobHeight = 14; // canvas units
constexpr float DipSeconds = 0.2f;
constexpr float DipDepth = 0.055f;
constexpr float ShrinkSeconds = 0.65f;

SpriteRef CreateRepairSignSprite(const std::string& name) {
    const TextureRef texture = MissingArt::LoadTexture("Presentation01/" + name, "Repair sign", "a plain white sign");
    return texture ? Sprite::Create(name, texture, {}) : nullptr;
}

} // namespace

void RepairSign::Build() {
    repairOwnedSignSprite = CreateRepairSignSprite("RepairSignOwned");
    repairDepthMaterial = Material::Create(Shader::Load("UI03/RepairDepth"));
    SceneObject& canvas = RepairSignOverlay.CreateCanvas(stage.Root(), stage.PilotCamera());
    repairSign = PresentationUI::Panel(canvas, "Floating repair sign", {0, 0}, {1, 1}, Color::White, false);
    repairSign->SetKeepsAspect(true);
    repairSign->GetRect().Pin({0.61f, 0.735f}, {225, 225});
    BuildCaption();
    // Comes after BuildCaption, so that sign and caption both already stand under the canvas.
    PresentationUI::SetMaterial(canvas, repairDepthMaterial);
    RefreshRepairSignArtwork();
}

void RepairSign::BuildCaption() {
    repairSignCaption =
        PresentationUI::LocalizedLabel(*repairSign, "game.repair.sign", {0.15f, 0.32f}, {0.85f, 0.48f}, 40, true);
    repairSignCaption->SetColor({0.035f, 0.08f, 0.15f, 1});
    repairSignCaption->SetBold(true);
    repairSignCaption->SetBestFit(14, 40);
    repairSignCaption->Object().Add<ShadowEffect>(Color{0.13f, 0.25f, 0.4f, 0.75f}, Vec2(0, 1));
}

// Russian has its words in the picture and hides the caption; other languages use the textless
// picture, loaded when first needed, with the caption moved to fit it. Tick calls this each time,
// so a change of language shows without a rebuild.
void RepairSign::RefreshRepairSignArtwork() {
    if (!IsBuilt()) return;
    const bool lettered = RidazorLocalization::LanguageCode() == "ru";
    if (!lettered) {
        if (!repairOwnedTextlessSprite) repairOwnedTextlessSprite = CreateRepairSignSprite("RepairSignOwnedTextless");
        repairSignCaption->GetRect().SetAnchors({0.15f, 0.26f}, {0.85f, 0.415f});
    }
    repairSign->SetSprite(lettered ? repairOwnedSignSprite : repairOwnedTextlessSprite);
    repairSignCaption->Object().SetActive(!lettered);
}

void RepairSign::Tick() {
    RefreshRepairSignArtwork();
    const float now = Time::UnscaledNow();
    // Runs from 0 to 1 and back in 3.2 s. At 0.8 s it is 1, which gives an offset of 14 and a tilt
    // of -0.5; at 2.4 s it is 0, with no offset and a tilt of -1.5.
    const float rise = (std::sin(2 * Pi * now / BobPeriod) + 1) / 2;
    UiRect& repairVisual = repairSign->GetRect();
    repairVisual.Object().SetActive(ShouldShow(now));
    repairVisual.SetOffset({0, BobHeight * rise});
    repairVisual.Object().SetLocalRotation(Euler(0, 0, rise - 1.5f));
    repairVisual.Object().SetLocalScale(ScaleAt(now));
}

bool RepairSign::ShouldShow(float now) const {
    // Once used, the sign ignores the state of the lane: it stays for the 0.65 s of shrinking,
    // then remains hidden until YellowRepair::Reset.
    if (const auto usedAt = with.repair.RepairSuccessAt()) return now - *usedAt < ShrinkSeconds;
    // Once the cart has taken the last bag the bowl stays empty until the victory shows, and a sign there would offer
    // a repair that nothing needs any more.
    return !heap.IsYellowOperational() && heap.RemainingCount > 0 && !heap.IsCollectingService &&
           !presentation.victory->VictoryVisible();
}

// Multiplies two effects. The dip is deepest halfway, 0.1 s after the press, at 1 - 0.055 = 0.945.
// The shrinking is at one half after 0.325 s. The initial press time of -10 puts the dip long in
// the past, so a new sign starts at full size.
float RepairSign::ScaleAt(float now) const {
    const float dipped = (now - repairPressedAt) / DipSeconds;
    const float scale = dipped < 1 ? 1 - DipDepth * std::sin(Pi * dipped) : 1;
    const auto usedAt = with.repair.RepairSuccessAt();
    return usedAt ? scale * (1 - SmoothStep((now - *usedAt) / ShrinkSeconds)) : scale;
}

void RepairSign::Dispose() {
    repairOwnedSignSprite = repairOwnedTextlessSprite = nullptr;
    repairDepthMaterial = nullptr;
}

bool RepairSign::PointerDown(Vec2 point) {
    // RepairHit is in fractions, hence the division. It stays put while the sign bobs.
    if (!with.repair.CanOfferRepair() || !RepairHit.Contains(point / stage.ScreenSize())) return false;
    if (with.picker.DirectPickIncludingReturn(point).bag || with.picker.FeelPick(point)) return false;
    with.settings.ClaimPress();
    OpenRepairOffer();
    return true;
}

void RepairSign::OpenRepairOffer() {
    // Checked again because this method is public and can be called without PointerDown. When it
    // declines here, PointerDown still reports the press as taken.
    if (!with.repair.CanOfferRepair() || presentation.hud->RepairOfferOpen() || with.adverts.IsShowing()) return;
    with.adverts.AdsCancel();
    hold.ForgetTouch();
    with.repair.RepairWithSign();
}

void RepairSign::Dip() {
    repairPressedAt = Time::UnscaledNow();
}

bool RepairSign::RepairSignVisible() const {
    return IsBuilt() && repairSign->Object().IsActiveSelf();
}

} // namespace ostravel
