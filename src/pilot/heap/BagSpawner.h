#pragma once

#include "pilot/PilotFamily.h"
#include "pilot/heap/BagMaterials.h"

namespace ostravel {

/// Makes the bags of a new heap. In the shipped game they wait, inactive, for the fill.
class BagSpawner : PilotFamily {
public:
    static constexpr float BagScale = 3.05f; // of the basic heap's bags

    BagSpawner(const PilotContext& context, BagMaterials& materials, class FillSounds& fillSounds)
        : PilotFamily(context), materials(materials), fillSounds(fillSounds) {}

    /// Throws when a model or the layout is missing or damaged.
    void SpawnPile();
    /// Lifts the bag until it overlaps nothing; throws when it never does.
    static void PlaceClearOfInitialContacts(PilotBag& bag);

private:
    struct Order;

    void SpawnLikenessPile();
    PilotBag& SpawnLikenessBag(int id);
    void SpawnPlainBag(int id);
    PilotBag& BuildBag(const Order& order);
    void Dress(PilotBag& bag, SceneObject& model, std::string_view fallbackSlot);

    BagMaterials& materials;
    FillSounds& fillSounds;
};

} // namespace ostravel
