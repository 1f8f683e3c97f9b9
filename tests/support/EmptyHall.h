#pragma once

#include "hall/ConveyorLayout.h"
#include "hall/HybridPlayfield.h"
#include "hall/RidazorEnvironmentBuilder.h"

namespace ostravel {

/// The hall without the game around it, built from whatever art is packaged at that moment.
struct EmptyHall {
    /// Flat in the x-y plane, with the camera looking straight at it.
    EmptyHall() {
        camera.Object().SetPosition(Back * CameraDistance);
        backdrop = RidazorEnvironmentBuilder::Build(frame, &camera);
        for (const auto& configuration : ConveyorLayout::CreateProductionConfigurations()) {
            lanes.push_back(&frame.CreateChild(std::string(NameOf(configuration.Color))).Add<ConveyorLane>());
            lanes.back()->Configure(configuration);
        }
    }

    /// Tilts the view as the 3D game does, and lays the collision world over the art.
    HybridPlayfield& AddPlayfield() {
        const Quat pitch = Euler(55, 0, 0);
        camera.Object().SetPose(pitch * Back * CameraDistance, pitch);
        frame.SetPose(pitch * Forward * 9.0f, pitch);
        auto& field = SceneObject::Create("Playfield").Add<HybridPlayfield>();
        field.Initialize(camera, pitch * Down * 5.25f, nullptr, frame, lanes);
        return field;
    }

    ConveyorLane& Lane(BagColorId color) const { return *lanes[static_cast<std::size_t>(color)]; }

    static constexpr float CameraDistance = 24;

    Camera& camera = SceneObject::Create("Camera").Add<Camera>(CameraSettings{.halfHeight = 9.6f, .farClip = 60});
    SceneObject& frame = SceneObject::Create("Hall");
    SpriteRenderer* backdrop = nullptr;
    std::vector<ConveyorLane*> lanes;
};

} // namespace ostravel
