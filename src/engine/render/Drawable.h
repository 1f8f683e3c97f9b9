#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

#include <set>

namespace ostravel {

class Camera;

/// A component that cameras draw while it is live and on a layer that they see. An override of OnEnable or OnDisable
/// must call this one.
class Drawable : public Component {
public:
    /// The live drawables, oldest first.
    static const std::set<Handle<Drawable>>& Live();

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    virtual void Submit(const Camera& camera, DrawList& list) = 0;
    /// Called after all cameras, also when there is none. These items are placed in screen pixels from the bottom left,
    /// and sorted by their order alone.
    virtual void SubmitOverlay(DrawList& /*list*/) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder = 0;
};

} // namespace ostravel
