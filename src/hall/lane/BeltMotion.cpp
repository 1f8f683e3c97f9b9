/*
 * Advances a belt by one phase that wraps at 1, shared by a scrolling surface and any number of
 * roller tracks. Either may be absent.
 */
#include "hall/lane/BeltMotion.h"

#include "hall/ConveyorLayout.h"

namespace ostravel {

const PropertyId BeltMotion::BeltPhaseProperty("_BeltPhase");
const PropertyId BeltMotion::BeltRepeatProperty("_BeltRepeatY");

void BeltMotion::Scroll(SpriteRenderer& surface) {
    // A second call replaces the surface and starts again at phase 0.
    beltSurface = surface;
    beltProperties.emplace();
    beltProperties->Set(BeltRepeatProperty, ConveyorLayout::V9BeltRepeatY);
    beltProperties->Set(BeltPhaseProperty, 0.0f);
    surface.Overrides().SetAll(*beltProperties);
}

void BeltMotion::AddRollerTrack(std::vector<Handle<SceneObject>> rollers, float length) {
    rollerTracks.push_back({std::move(rollers), -length / 2, length / 2});
}

void BeltMotion::ApplyBeltMotionPhase(float phase) {
    // A phase of 2.25 becomes 0.25.
    phase = Repeat(phase, 1);
    if (beltSurface && beltProperties) {
        *beltProperties = beltSurface->Overrides();
        beltProperties->Set(BeltRepeatProperty, ConveyorLayout::V9BeltRepeatY);
        beltProperties->Set(BeltPhaseProperty, phase);
        beltSurface->Overrides() = *beltProperties;
    }

    for (const auto& [rollers, minY, maxY] : rollerTracks) {
        for (std::size_t i = 0; i < rollers.size(); ++i) {
            // A destroyed roller is skipped but keeps its slot, so the others hold their spacing.
            if (!rollers[i]) continue;
            Vec3 position = rollers[i]->LocalPosition();
            // With four rollers at phase 0.5, the last is at 0.75 + 0.5, which wraps to 0.25 of
            // the way up.
            position.y = Lerp(minY, maxY, Repeat(static_cast<float>(i) / rollers.size() + phase, 1));
            rollers[i]->SetLocalPosition(position);
        }
    }
}

} // namespace ostravel
