#pragma once

#include "engine/core/Rect.h"

#include <functional>
#include <string>

namespace ostravel {

class SceneObject;

/// The four cards that teach the game. The host passes presses on, and decides what Next and Close do. Its objects
/// belong to the host's canvas, and it must live as long as they do.
class RidazorTourWindow {
public:
    static constexpr int LastStep = 3;

    /// The heap as it stood when the tour opened.
    struct HeapState {
        bool isEmpty = false;
        bool yellowRepaired = false;
        bool yellowRemaining = false;
        bool hasRealExample = false; // a free bag to point at; without one the tour shows a picture
        Vec2 exampleScreen{};        // in fractions of the screen
    };

    /// Builds it hidden.
    RidazorTourWindow(SceneObject& parent, std::function<void()> onNext, std::function<void()> onClose);
    RidazorTourWindow(const RidazorTourWindow&) = delete;
    RidazorTourWindow& operator=(const RidazorTourWindow&) = delete;

    /// In fractions of the screen.
    void SetSafeArea(Rect area);
    void Show(const HeapState& state);
    /// Does nothing on the last step.
    void Next();
    void Close();
    void Tick();

    // In screen pixels from the bottom left.
    void PointerDown(Vec2 point, Vec2 size);
    Vec2 NextScreenPoint(Vec2 size) const;
    Vec2 CloseScreenPoint(Vec2 size) const;

    bool Visible() const;
    int Step() const;
    bool UsesIllustration() const;
    const std::string& BodyText() const;
};

} // namespace ostravel
