/*
 * Keeps the set of live lights: OnEnable puts a light in and OnDisable takes it out.
 */
#include "engine/render/Light.h"

namespace ostravel {
namespace {

std::set<Handle<Light>> liveLights;

} // namespace

const std::set<Handle<Light>>& Light::Live() {
    return liveLights;
}

void Light::OnEnable() {
    liveLights.insert(this);
}

void Light::OnDisable() {
    liveLights.erase(this);
}

} // namespace ostravel
