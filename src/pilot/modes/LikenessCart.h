#pragma once

#include "engine/render/Assets.h"
#include "pilot/PilotFamily.h"

namespace ostravel {

class Availability;
class PileSettle;

/// The service cart of the likeness and feel-drag modes, which picks the last, yellow bags out of the heap.
class LikenessCart : PilotFamily {
public:
    LikenessCart(const PilotContext& context, PileSettle& settle, Availability& availability)
        : PilotFamily(context), settle(settle), availability(availability) {}

    /// When it has to give up, the heap is no longer ready, and IsCollectingService is the caller's to clear.
    Sequence CollectLikenessYellow();

private:
    void BuildCart(const SpriteRef& picture);
    Sequence Drive(Vec3 from, Vec3 to);
    PilotBag* HighestRemovable();
    bool StillHasWayOut(PilotBag& bag);
    Sequence Fetch(Handle<PilotBag> bag);
    Vec3 NextCargoPosition() const;
    int NextRow() const;
    void Load(PilotBag& bag);
    void GiveUp(std::string_view hint);
    void Clear();

    PileSettle& settle;
    Availability& availability;
    Handle<SceneObject> cart;
    Vec3 stop;                           // where it stands while it is loaded
    std::vector<Handle<PilotBag>> cargo; // in the order of loading
    std::vector<MaterialRef> cargoMaterials;
};

} // namespace ostravel
