/*
 * Gives the hall tests a common start: an engine restarted in an empty scene called Hall, with the
 * foundation's hooks in place. It also holds the helpers for arranging art and for finding objects
 * by name. A test first chooses its art with PackageOnly and only then builds a hall, whose
 * objects it looks up with SpriteNamed and CountNamed.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Resources.h"
#include "foundation/FoundationHooks.h"
#include "support/EmptyHall.h"
#include "support/EngineTest.h"

namespace ostravel {

MATCHER_P(IsNear, expected, "is near " + ToString(expected, 3)) {
    *result_listener << "it is " << ToString(arg, 3);
    // Works for any type that has Distance and ToString, such as Vec2 and Vec3. The tolerance
    // applies to the whole distance and not to each component.
    return Distance(arg, expected) < 1e-3f;
}

/// The generations of lane art, newest first.
enum class ArtTier { Master, Assembly, Legacy, Shapes };

inline void PrintTo(ArtTier tier, std::ostream* out) {
    // The order must match ArtTier, since the value is used as the index.
    constexpr std::array Names{"Master", "Assembly", "Legacy", "Shapes"};
    *out << Names.at(static_cast<std::size_t>(tier));
}

class HallTest : public EngineTest {
protected:
    HallTest() {
        Restart([] { Scenes::Register("Hall", [] {}); }, FoundationHooks(), "Hall");
    }

    /// Leaves that tier as the newest one that is complete.
    void PackageOnly(ArtTier tier) {
        if (tier == ArtTier::Master) return;
        // Without the belt surface the newest set is incomplete, which rules it out as a whole.
        Resources::Hide("ProductionArt/V9/Machine/Conveyors/QXR_ConveyorBeltSurface");
        AddPicture("ProductionArt/Conveyors/ConveyorBeltSegment_Neutral_v1", {4, 8});
        AddPicture("ProductionArt/Conveyors/ConveyorReceiver_Neutral_v1", {4, 8});
        // Shapes gets a belt and a receiver but no dock, so the test also proves that an
        // incomplete neutral set is not used in part.
        if (tier == ArtTier::Shapes) return;
        AddPicture("ProductionArt/Conveyors/ConveyorDock_Neutral_v1", {4, 8});
        if (tier == ArtTier::Legacy) return;
        for (const BagColorId color : AllBagColors)
            AddPicture(fmt::format("ProductionArt/V2/Conveyors/QXR_ConveyorAssembly_{}_v2", NameOf(color)), {4, 100});
        AddPicture("ProductionArt/V3/Integration/QXR_PlatformDockConnector_Neutral_v3", {4, 4});
    }

    static SpriteRenderer& SpriteNamed(const SceneObject& root, std::string_view name) {
        // Meant for objects that must exist; use Find where a missing one is a valid outcome.
        return *Handle(Handle(root.Find(name))->Get<SpriteRenderer>());
    }

    static int CountNamed(const SceneObject& root, std::string_view start) {
        int count = 0;
        for (const SceneObject* child : root.Children())
            count += child->Name().starts_with(start) + CountNamed(*child, start);
        return count;
    }
};

} // namespace ostravel
