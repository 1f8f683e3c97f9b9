#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "menus/controls/WindowFade.h"

#include <functional>
#include <string>
#include <string_view>

namespace ostravel {

class TextLabel;
class TourPointerGraphic;
class UiRect;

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

    bool Visible() const { return root && root->IsActiveSelf(); }
    int Step() const { return step; }
    bool UsesIllustration() const { return Visible() && illustration->IsActiveSelf(); }
    const std::string& BodyText() const;

private:
    struct CardKeys {
        std::string_view heading, body;
    };

    void BuildCard();
    void BuildButtons();
    void BuildIllustration();
    void Paint();
    /// The texts of the card shown.
    CardKeys Keys() const;
    void Layout();

    Handle<SceneObject> root, illustration;
    WindowFade fade;
    Handle<UiRect> safeRoot, card;
    Handle<TextLabel> heading, body, progress, nextText;
    Handle<TourPointerGraphic> pointer;
    std::function<void()> next, close;
    Rect safeArea{0, 0, 1, 1};
    Rect cardArea; // in fractions of the safe area
    // In fractions of the card.
    const Rect nextArea{0.52f, 0.065f, 0.4f, 0.15f};
    const Rect closeArea{0.08f, 0.065f, 0.36f, 0.15f};
    // The heap as Show was given it; it stays so while the card is open.
    bool empty = false, repaired = false, hasYellow = false, realExample = false;
    Vec2 example{}; // in fractions of the screen
    int step = 0;
};

} // namespace ostravel
