#pragma once

#include "engine/storage/Resources.h"
#include "prototype2d/layout/PileLayoutGenerator.h"
#include "support/game/PrototypeDriver.h"

#include <gmock/gmock.h>

namespace ostravel {

MATCHER_P(IsCloseTo, expected, "is close to " + ToString(expected, 3)) {
    *result_listener << "it is " << ToString(arg, 3);
    return Distance(arg, expected) < 1e-3f;
}

/// Starts in an empty scene, with no prototype in it. It fails when an error was logged that it did not take.
class PrototypeTest : public testing::Test, public PrototypeDriver {
protected:
    PrototypeTest() { RestartEmpty(); }

    void RestartEmpty() {
        StartupHooks hooks = GameHooks({});
        hooks.afterFirstScene.clear();
        Restart([] {}, hooks, "Test");
    }

    void TearDown() override {
        ShutDown();
        EXPECT_THAT(Errors(), testing::IsEmpty());
    }

    std::vector<std::string> Errors() { return Logs().Take(LogLevel::Error); }

    /// Packages a copy of a JSON resource in which the first `from` reads `to`.
    void PackageEdited(std::string_view path, std::string_view from, std::string_view to) {
        std::string text = originals.try_emplace(path, Resources::LoadText(path).value().text).first->second;
        AddResource(std::string(path) + ".json", text.replace(text.find(from), from.size(), to));
    }

    /// An upright case whose collider is 1.48 square.
    static BagSpawnData Case(int id, Vec2 position, BagColorId color = BagColorId::Blue) {
        BagSpawnData bag{
            .Id = id, .Color = color, .Position = position, .Size = Vec2(2), .SortingOrder = 210 + 10 * id};
        bag.SetOwner(LuggagePresentationOwner::LF11);
        return bag;
    }

    static std::vector<int> IdsOf(const BagPieces& bags) {
        std::vector<int> ids;
        for (const auto& bag : bags) ids.push_back(bag->Id());
        return ids;
    }

private:
    std::map<std::string_view, std::string> originals;
};

} // namespace ostravel
