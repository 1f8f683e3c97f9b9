#pragma once

#include "engine/scene/SceneObject.h"

namespace ostravel {

/// The parent argument of a builder: an object, or any component of it.
class UiParent {
public:
    UiParent(SceneObject& object) : object(object) {}
    UiParent(const Component& component) : object(component.Object()) {}

    SceneObject& Object() const { return object; }

private:
    SceneObject& object;
};

} // namespace ostravel
