#pragma once

#include "prototype2d/VelloranController.h"
#include "support/game/GameDriver.h"

namespace ostravel {

/// Plays the 2D prototype through the pointer, for tests and tools.
class PrototypeDriver : public GameDriver {
public:
    /// Without a seed, on the stored one. Resources that start with one of the prefixes count as missing.
    void LaunchPrototype(std::optional<int> seed = {}, const std::vector<std::string>& hidden = {});

    /// These throw when there is none.
    VelloranController& Controller() const;
    BagPiece& Piece(int id) const;

    static Vec2 ToScreen(Vec3 world);
    /// A pixel at which a press picks this bag, if there is one.
    static std::optional<Vec2> FindGrip(const BagPiece& bag);
    Vec2 DockPixel(BagColorId color) const { return ToScreen(Controller().Lanes().Of(color)->DockPoint()); }
    /// The topmost bag within reach that passes the test, or none.
    BagPiece* FindPiece(const std::function<bool(const BagPiece&)>& test) const;

    /// Presses the bag and drags it there, without letting go.
    void Carry(const BagPiece& bag, Vec2 pixel);
    void TapToolbox();
    void TapNewPile();
    /// Taps or drags one bag to its working lane and lets the pile settle. False when there is none to send.
    bool SendOneBag();
    /// Until no sequence owns the pile and no bag is on its way.
    void RunUntilAtRest();
};

} // namespace ostravel
