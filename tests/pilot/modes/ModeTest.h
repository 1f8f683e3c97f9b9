#pragma once

#include "../PilotTest.h"
#include "engine/scene/Scenes.h"
#include "support/game/DevelopmentBot.h"

namespace ostravel {

/// A development mode as the command line starts it, with the game's own presentation.
class ModeTest : public PilotTest {
public:
    static inline const GameOptions Basic{.scene = "LuggagePhysicsPilot"};
    static inline const GameOptions Dense{.scene = "LuggagePhysics48"};
    static inline const GameOptions Likeness{.scene = "LuggagePhysicsLikeness"};
    static inline const GameOptions FeelDrag{.scene = GameScene, .feelDrag = true};

protected:
    using Poses = std::vector<std::pair<Vec3, Quat>>;

    void Open(const GameOptions& options) {
        Launch(options);
        RunUntilQuiet();
    }
    std::string Hint() { return GetHeap().feedback; }
    Poses HeapPoses() {
        Poses poses;
        for (const PilotBag& bag : GetHeap().Remaining()) poses.emplace_back(bag.Position(), bag.Rotation());
        return poses;
    }
    /// A fixed obstacle that no plan knows of.
    SceneObject& AddBlock(Vec3 center, Vec3 size) {
        SceneObject& block = SceneObject::Create("Block");
        block.SetPosition(center);
        block.Add<BoxCollider>(size);
        return block;
    }

    DevelopmentBot player{*this};
};

} // namespace ostravel
