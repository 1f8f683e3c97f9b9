#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "support/EngineTest.h"

namespace ostravel {

/// A test with a canvas over the whole screen that takes the pointer; at first a unit of it is a pixel.
class CanvasTest : public EngineTest {
protected:
    void SetUp() override { canvas = AddCanvas({.takesPointer = true}); }

    static Canvas& AddCanvas(const CanvasSettings& settings) {
        return SceneObject::Create("Canvas").Add<Canvas>(settings);
    }
    SceneObject& Root() const { return canvas->Object(); }

    /// A component on a new child, between those anchors.
    template <class T, class... Args>
    static T& Place(SceneObject& parent, Vec2 min, Vec2 max, Args&&... args) {
        return parent.CreateChild("Element").Add<UiRect>(min, max).Object().template Add<T>(
            std::forward<Args>(args)...);
    }
    /// A component in the middle of the canvas, with a size of its own.
    template <class T, class... Args>
    T& Sized(Vec2 size, Args&&... args) {
        T& added = Place<T>(Root(), {}, {}, std::forward<Args>(args)...);
        added.Object().template Get<UiRect>()->Pin({0.5f, 0.5f}, size);
        return added;
    }

    static auto IsRect(const Rect& rect, float tolerance = 0.01f) {
        const auto near = [=](float value) { return testing::FloatNear(value, tolerance); };
        return testing::FieldsAre(near(rect.x), near(rect.y), near(rect.width), near(rect.height));
    }
    /// To within the rounding of a vertex colour.
    static auto IsColor(Color color) {
        const auto near = [](float value) { return testing::FloatNear(value, 0.004f); };
        return testing::FieldsAre(near(color.r), near(color.g), near(color.b), near(color.a));
    }

    Handle<Canvas> canvas;
};

} // namespace ostravel
