/*
 * Keeps the set of enabled drawables, which the draw queue walks whenever it gathers.
 */
#include "engine/render/Drawable.h"

namespace ostravel {
namespace {

std::set<Handle<Drawable>> liveDrawables;

} // namespace

const std::set<Handle<Drawable>>& Drawable::Live() {
    return liveDrawables;
}

void Drawable::OnEnable() {
    liveDrawables.insert(this);
}

void Drawable::OnDisable() {
    liveDrawables.erase(this);
}

} // namespace ostravel
