#pragma once

#include "engine/ui/TextLabel.h"
#include "presentation/GamePresentation.h"
#include "support/game/GameTest.h"

namespace ostravel {

/// The shipped game with all that is presented over it.
class PresentationTest : public GameTest {
protected:
    // Ids of suitcases.
    static constexpr int Blue = 1, Yellow = 4, OtherYellow = 5;
    // Places for Arrange, from the pile's centre.
    static constexpr Vec3 Middle{0, 0.45f, 0.6f}, Leftward{-2.2f, 0.45f, 0.6f}, Rightward{2.2f, 0.45f, 0.6f};

    void StartWith(const std::map<int, Vec3>& places) {
        LaunchGame();
        Arrange(places);
        Pilot().Context().hud.UpdateHud();
    }
    /// A heap that neither ends nor calls the cart by itself.
    void StartSmall() { StartWith({{Blue, Middle}, {Yellow, Leftward}}); }

    [[nodiscard]] bool RunUntilVictory() {
        return RunUntil([this] { return Pilot().Finish().VictoryVisible(); }, 60);
    }
    const std::string& Hint() { return GetHeap().feedback; }
    const std::string& Count() { return Presentation().Counter().CountText()->Text(); }
    SceneObject& Named(std::string_view name) { return *Handle(Stage().Root().Find(name)); }
};

} // namespace ostravel
