#pragma once

#include "foundation/AdGamePause.h"
#include "menus/appearance/RidazorAppearanceWindow.h"
#include "presentation/windows/WindowHost.h"

#include <optional>

namespace ostravel {

class HudMaterials;
class UiRect;

/// The appearance window over the game, and its button in the header. The game pauses under it; its sounds go on.
class AppearanceHost final : WindowHost, public AppearanceHooks {
public:
    AppearanceHost(const PilotContext& context, const HeaderBar& header, PointerRouter& pointer,
                   const RepairAdverts& adverts, HudMaterials& materials)
        : WindowHost(context, header, pointer, adverts), materials(materials) {}

    void AppearanceBuild(SceneObject& hudCanvas);
    /// The three buttons of the header draw like the counter, over the depth-tested scene.
    void AppearanceHeaderBringForward(UiRect& settingsHeader, UiRect& tourHelp);
    void AppearanceTick() override;
    void OpenAppearance();
    void CloseAppearance();
    void AppearanceReset() override;
    void AppearanceDispose() override { CloseAppearance(); }

    bool AppearancePointerDown(Vec2 point) override;
    bool AppearancePointerMove(Vec2 point) override;
    bool AppearancePointerUp(Vec2 point) override;
    bool AppearanceCancelPointer() override;

    bool AppearanceOpen() const override { return appearance && appearance->Visible(); }
    Vec2 AppearanceScreenPoint() const;
    RidazorAppearanceWindow& AppearanceWindow() { return appearance.value(); }

private:
    void ClaimPress();
    bool OwnsPress() const { return AppearanceOpen() || appearancePointer; }

    HudMaterials& materials;
    std::optional<RidazorAppearanceWindow> appearance;
    std::optional<AdGamePause> appearancePause;
    Handle<UiRect> appearanceHeader;
    bool appearancePointer = false; // also for the rest of the press that closed the window
};

} // namespace ostravel
