#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <string_view>

namespace ostravel {

struct Heap;
class PilotStage;
class SceneObject;
class TextLabel;
struct PilotPresentation;
struct PlayMode;

/// The pilot's canvas. The shipped game fills it from the presentation; the development modes get plain labels.
class PilotHud {
public:
    PilotHud(const PlayMode& mode, Heap& heap, const PilotPresentation& presentation)
        : mode(mode), heap(heap), presentation(presentation) {}

    void BuildHud(const PilotStage& stage);
    /// After every change of the count or of the hint.
    void UpdateHud();
    /// Makes the text key the current hint, and shows it.
    void ShowHint(std::string_view key);

    // None in the shipped game.
    TextLabel* CountText() const { return countText.Get(); }
    TextLabel* HintText() const { return hintText.Get(); }
    TextLabel* ModeText() const { return modeText.Get(); }

private:
    void BuildPlainHud(SceneObject& canvas);
    void RefreshGameplayLanguage();

    const PlayMode& mode;
    Heap& heap;
    const PilotPresentation& presentation;
    Handle<TextLabel> countText;
    Handle<TextLabel> hintText;
    Handle<TextLabel> modeText;
};

} // namespace ostravel
