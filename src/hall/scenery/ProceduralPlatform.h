#pragma once

namespace ostravel {

class SceneObject;

/// Draws the sorting platform from shapes, under its root.
void BuildProceduralPlatform(SceneObject& platform);

} // namespace ostravel
