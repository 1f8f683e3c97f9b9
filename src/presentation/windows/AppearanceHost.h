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

    /// Returns its button.
    UiRect& AppearanceBuild(SceneObject& hudCanvas);
    void AppearanceTick() override;
    void OpenAppearance();
    void CloseAppearance();
    void AppearanceRestart() override;
    void AppearanceDispose() override { CloseAppearance(); }

    bool AppearancePointerDown(Vec2 point) override;
    bool AppearancePointerMove(Vec2 point) override;
    bool AppearancePointerUp(Vec2 point) override;
    bool AppearanceCancelPointer() override;

    bool AppearanceVisible() const override { return appearance && appearance->Visible(); }
    Vec2 AppearanceScreenPoint() const;
    RidazorAppearanceWindow& AppearanceWindow() { return appearance.value(); }

private:
    void ClaimPress();
    bool OwnsPress() const { return AppearanceVisible() || appearancePointer; }

    HudMaterials& materials;
    std::optional<RidazorAppearanceWindow> appearance;
    std::optional<AdGamePause> appearancePause;
    Handle<UiRect> appearanceHeader;
    bool appearancePointer = false; // also for the rest of the press that closed the window
};

} // namespace ostravel
