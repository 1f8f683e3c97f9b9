#pragma once

#include "pilot/heap/BagMaterials.h"
#include "pilot/heap/FillSounds.h"

namespace ostravel {

struct LuggageModel;

/// Makes the bags of a new heap. In the shipped game they wait, inactive, for the fill.
class BagSpawner : PilotFamily {
public:
    static constexpr float BagScale = 3.05f; // of the basic heap's bags

    BagSpawner(const PilotContext& context, BagMaterials& materials, FillSounds& fillSounds)
        : PilotFamily(context), materials(materials), fillSounds(fillSounds) {}

    /// Throws when a model or the layout is missing or damaged.
    void SpawnPile();
    /// Lifts the bag until it overlaps nothing; throws when it never does.
    static void PlaceClearOfInitialContacts(PilotBag& bag);

private:
    void SpawnLikenessPile();
    PilotBag& BuildLikenessBag(int id);
    void SpawnPlainBag(int id);
    /// It starts inactive.
    PilotBag& BuildBag(int id, const LuggageModel& kind, float scale, BagColorId color);
    void Dress(PilotBag& bag, SceneObject& model);

    BagMaterials& materials;
    FillSounds& fillSounds;
};

} // namespace ostravel
