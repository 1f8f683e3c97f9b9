#pragma once

namespace ostravel {

class SceneObject;

/// Draws the window, the apron, the wall and the floor from shapes, in place of the backdrop.
void BuildGraybox(SceneObject& sceneRoot);

} // namespace ostravel
