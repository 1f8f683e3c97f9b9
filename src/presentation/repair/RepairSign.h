#pragma once

#include "engine/core/Rect.h"
#include "pilot/PilotFamily.h"

namespace ostravel {

class BagPicker;
class Image;
class RepairAdverts;
class SettingsHost;
class TextLabel;
class YellowRepair;

/// The sign that floats over the broken Yellow lane, behind the heap. A tap on it repairs the lane. It moves on
/// unscaled time, and so also during a pause.
class RepairSign : PilotFamily {
public:
    static constexpr Rect RepairHit{0.49f, 0.68f, 0.24f, 0.10f}; // in fractions of the screen

    struct Needs {
        const BagPicker& picker;
        YellowRepair& repair;
        RepairAdverts& adverts;
        SettingsHost& settings;
    };

    RepairSign(const PilotContext& context, const Needs& needs) : PilotFamily(context), with(needs) {}

    void Build();
    void Tick();
    void RefreshRepairSignArtwork();
    void Dispose();

    /// True when the sign took the press. A bag in front of it wins.
    bool PointerDown(Vec2 point);
    /// What a tap does: the repair is free, and begins at once.
    void OpenRepairOffer();
    /// Gives way for a moment, as a button does.
    void Dip();

    bool IsBuilt() const { return static_cast<bool>(repairSign); }
    bool RepairSignVisible() const;
    Vec2 RepairSignScreenPoint() const { return RepairHit.Center() * stage.ScreenSize(); }

private:
    void BuildCaption();
    bool ShouldShow(float now) const;
    float ScaleAt(float now) const;

    Needs with;
    Handle<Image> repairSign;
    Handle<TextLabel> repairSignCaption;
    MaterialRef repairDepthMaterial;
    SpriteRef repairOwnedSignSprite;     // lettered in Russian
    SpriteRef repairOwnedTextlessSprite; // for every other language
    float repairPressedAt = -10;
};

} // namespace ostravel
