/*
 * Builds the canvas and keeps its texts current in two variants. The shipped game leaves both the
 * building and the updating to the presentation, so the three label handles stay empty there,
 * while the development modes create plain labels here. Count and hint are read from the heap at
 * each update and never stored as finished text, which is why a change of language needs no more
 * than another update.
 */
#include "pilot/PilotHud.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "foundation/text/RidazorLocalization.h"
#include "foundation/ui/LocalizedUiRefresh.h"
#include "foundation/ui/LocalizedUiText.h"
#include "foundation/ui/PresentationUI.h"
#include "pilot/PilotFamily.h"

namespace ostravel {
namespace {

// The corners are fractions of the parent, with y growing upwards.
void MakePanel(SceneObject& parent, Vec2 min, Vec2 max) {
    PresentationUI::Panel(parent, "Control panel", min, max, {0.025f, 0.045f, 0.1f, 0.91f}, false);
}

/// A label that is a text key follows the language.
TextLabel& MakeText(SceneObject& parent, const std::string& label, Vec2 min, Vec2 max, int fontSize) {
    SceneObject& object = PresentationUI::Rect(parent, label.empty() ? "State label" : label, min, max).Object();
    auto& text = object.Add<TextLabel>(label, fontSize);
    text.SetColor({0.88f, 0.93f, 1});
    // Only real keys are bound. The count and hint labels start with an empty text and are written
    // by UpdateHud instead.
    if (label.starts_with("game.")) LocalizedUiText::Bind(text, label);
    return text;
}

} // namespace

// The stage must already have its camera, because the canvas is attached to it.
void PilotHud::BuildHud(const PilotStage& stage) {
    SceneObject& canvas = stage.Root().CreateChild("Pilot controls");
    canvas.Add<Canvas>(CanvasSettings{.camera = stage.PilotCamera(), .planeDistance = 0.6f, .sortingOrder = 5000});
    // The callback captures this object, so the hud has to outlive the canvas.
    LocalizedUiRefresh::Attach(canvas, [this] { RefreshGameplayLanguage(); });
    if (!mode.DirectTouch()) return BuildPlainHud(canvas);
    presentation.hud->BuildPresentationHud(canvas);
    presentation.settings->DirectBuildSettings(canvas);
}

void PilotHud::BuildPlainHud(SceneObject& canvas) {
    // Likeness is tested before dense48, so a mode with both flags set is shown as the night mode.
    const auto modeKey = mode.likeness ? "game.mode.night" : mode.dense48 ? "game.mode.full" : "game.mode.prototype";
    MakePanel(canvas, {0.035f, 0.952f}, {0.53f, 0.988f});
    MakePanel(canvas, {0.64f, 0.952f}, {0.965f, 0.988f});
    countText = MakeText(canvas, "", {0.04f, 0.953f}, {0.53f, 0.986f}, 32);
    // Presses on this label are recognised by PointerRouter::InResetZone, whose limits of 0.63 and
    // 0.948 lie just outside the label's corner. Move the two together; the repair label below is
    // paired with InRepairZone in the same way.
    MakeText(canvas, "game.new_pile", {0.64f, 0.953f}, {0.965f, 0.986f}, 26);
    modeText = MakeText(canvas, modeKey, {0.1f, 0.925f}, {0.9f, 0.95f}, 20);
    modeText->SetColor({0.65f, 0.75f, 0.9f});
    MakePanel(canvas, {0.025f, 0.013f}, {0.975f, 0.047f});
    hintText = MakeText(canvas, "", {0.035f, 0.014f}, {0.63f, 0.047f}, 21);
    MakeText(canvas, "game.repair_yellow", {0.66f, 0.014f}, {0.97f, 0.047f}, 21);
}

void PilotHud::UpdateHud() {
    if (mode.DirectTouch()) return presentation.hud->PresentationHudChanged();
    // The label tests make an update harmless before the plain labels have been built.
    if (countText) countText->SetText(RidazorLocalization::Format("game.baggage_count", heap.RemainingCount));
    if (hintText) hintText->SetText(RidazorLocalization::Text(heap.feedback));
}

void PilotHud::ShowHint(std::string_view key) {
    // Stores the key and not its translation, so that the hint can be translated again when the
    // language changes.
    heap.feedback = key;
    UpdateHud();
}

// Runs in the development modes too, so the presentation's hud is needed there as well.
void PilotHud::RefreshGameplayLanguage() {
    UpdateHud();
    presentation.hud->RefreshRepairOffer();
    presentation.hud->RefreshRepairSignArtwork();
}

} // namespace ostravel
