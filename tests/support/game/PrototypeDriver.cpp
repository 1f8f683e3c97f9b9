/*
 * Plays the 2D prototype by turning world positions into pixels and pressing, dragging or tapping
 * there. FindGrip is the base of the bag gestures: it looks for a point where the pointer would
 * really pick the wanted bag, and FindPiece, Carry and SendOneBag build on it. Controller()
 * searches the scene at each call, so no pointer to it is kept across a relaunch.
 */
#include "support/game/PrototypeDriver.h"

#include "engine/host/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Resources.h"

namespace ostravel {

void PrototypeDriver::LaunchPrototype(std::optional<int> seed, const std::vector<std::string>& hidden) {
    const GameOptions options{.scene = "Prototype", .seed = seed};
    const auto prepare = [&] {
        RegisterScenes(options);
        for (const std::string& prefix : hidden) Resources::Hide(prefix);
    };
    Restart(prepare, GameHooks(options), options.scene);
    RunFrame();
}

VelloranController& PrototypeDriver::Controller() const {
    return *Handle(Scenes::FindComponent<VelloranController>());
}

BagPiece& PrototypeDriver::Piece(int id) const {
    return *Controller().Pile().Where([id](const BagPiece& bag) { return bag.Id() == id; }).at(0);
}

Vec2 PrototypeDriver::ToScreen(Vec3 world) {
    return Camera::Main()->WorldToScreen(world);
}

std::optional<Vec2> PrototypeDriver::FindGrip(const BagPiece& bag) {
    // Tries up to 25 points, centre first, then across each row. With a centre of 0 and extents of
    // 1, the first are (0, 0), (-0.3, 0) and (0.3, 0); none lies further out than 0.6 of the half
    // size.
    constexpr float Offsets[] = {0, -0.3f, 0.3f, -0.6f, 0.6f};
    const Bounds bounds = bag.WorldBounds();
    for (const float y : Offsets) {
        for (const float x : Offsets) {
            const Vec3 point = bounds.center + bounds.extents * Vec3(x, y, 0);
            // A bag lying over this point would be picked instead, so only a pick of this very bag
            // counts.
            if (BagPointer::PickBagAt(point) == &bag) return ToScreen(point);
        }
    }
    return std::nullopt;
}

BagPiece* PrototypeDriver::FindPiece(const std::function<bool(const BagPiece&)>& test) const {
    // A bag that passes the test but has no grip is skipped in favour of the next one down.
    for (const auto& bag : TopmostFirst(Controller().Pile().Where(test)))
        if (FindGrip(*bag)) return bag.Get();
    return nullptr;
}

void PrototypeDriver::Carry(const BagPiece& bag, Vec2 pixel) {
    Press(FindGrip(bag).value());
    DragTo(pixel, 0.2);
}

void PrototypeDriver::TapToolbox() {
    Tap(ToScreen(Controller().Lanes().YellowLane()->ToolboxHitArea()->WorldBounds().center));
}

void PrototypeDriver::TapNewPile() {
    const Vec2 fromTop = SliceHud::CurrentLayout().RestartButton.Center();
    // The layout measures from the top and the pointer from the bottom: on a screen 1000 high, a
    // button centred at 50 is tapped at 950.
    Tap({fromTop.x, Screen::Size().y - fromTop.y});
}

bool PrototypeDriver::SendOneBag() {
    const LaneRow& lanes = Controller().Lanes();
    BagPiece* bag =
        FindPiece([&](const BagPiece& each) { return each.IsEligible() && lanes.IsWorking(each.ColorId()); });
    if (!bag) return false;
    if (bag->TapEligible()) {
        Tap(FindGrip(*bag).value());
    } else {
        Carry(*bag, DockPixel(bag->ColorId()));
        Release();
    }
    if (!bag->IsRouting()) throw InvalidOperation("The bag did not leave");
    RunSeconds(0.4);
    return true;
}

void PrototypeDriver::RunUntilAtRest() {
    const VelloranController& game = Controller();
    if (!RunUntil([&] { return !game.IsTransitionLocked() && game.ActiveRouteAnimations() == 0; }, 30))
        throw InvalidOperation("The prototype never came to rest");
}

} // namespace ostravel
