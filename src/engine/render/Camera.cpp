/*
 * Converts points between the world, the view and the screen, and keeps the set of enabled
 * cameras. The conversions all go through viewport fractions, scaled by the half size, which
 * follows the aspect of the target texture or the screen.
 */
#include "engine/render/Camera.h"

#include "engine/host/Screen.h"
#include "engine/render/OrthographicView.h"
#include "engine/render/Texture.h"

#include <set>

namespace ostravel {
namespace {

std::set<Handle<Camera>> liveCameras;

} // namespace

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(liveCameras, [](const auto& camera) { return camera->settings.isMain; });
    return found == liveCameras.end() ? nullptr : found->Get();
}

void Camera::CollectLive(std::vector<Camera*>& cameras) {
    cameras.clear();
    for (const auto& camera : liveCameras) cameras.push_back(camera.Get());
    // False sorts before true, so cameras with a target texture draw before those for the screen;
    // equal orders fall back on the serial.
    std::ranges::sort(cameras, {}, [](const Camera* camera) {
        return std::tuple(camera->settings.target == nullptr, camera->settings.order, camera->TrackedIdentity().serial);
    });
}

Vec2 Camera::PixelSize() const {
    return settings.target ? Vec2(settings.target->Size()) : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = Object().DirectionToLocal(point - Object().Position());
    // With a half width of 8, a point 4 units to the right lands at 4 / 8 * 0.5 + 0.5 = 0.75.
    return {Vec2(seen) / HalfSize() * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 point, float depth) const {
    return ViewportToWorld(point / PixelSize(), depth);
}

Vec3 Camera::ViewportToWorld(Vec2 point, float depth) const {
    return Object().Position() + Object().DirectionToWorld({(point * 2.0f - 1.0f) * HalfSize(), depth});
}

Ray Camera::ScreenRay(Vec2 point) const {
    return {ScreenToWorld(point, settings.nearClip), Object().ForwardAxis()};
}

Mat4 Camera::WorldToClip() const {
    // The position is turned into the camera's axes because the view below gets only a rotation;
    // the box's corners carry the offset.
    const Vec3 eye = Object().DirectionToLocal(Object().Position());
    return OrthographicView(Object().Rotation(), Bounds::FromCorners(eye + Vec3(-HalfSize(), settings.nearClip),
                                                                     eye + Vec3(HalfSize(), settings.farClip)));
}

void Camera::OnEnable() {
    liveCameras.insert(this);
}

void Camera::OnDisable() {
    liveCameras.erase(this);
}

} // namespace ostravel
