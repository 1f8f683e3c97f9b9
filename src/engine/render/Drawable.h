#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace ostravel {

class Camera;

/// A component that cameras draw while it is live and on a layer that they see. An override of OnEnable or OnDisable
/// must call this one.
class Drawable : public Component {
public:
    int SortingOrder() const;
    void SetSortingOrder(int order);

    virtual void Submit(const Camera& camera, DrawList& list) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace ostravel
