#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "menus/controls/TapTargets.h"

#include <string>

namespace ostravel {

/// One page of the settings window, with the builders of its headings and buttons. Every rectangle is in fractions of
/// the screen, y up.
class TerminalPage {
public:
    using Action = TapTargets::Action;

    static constexpr std::string_view MakerName = "Tollsand";

    /// What every page gets from its window.
    struct Frame {
        SceneObject& root;
        bool interactive;
        Action close, back;
    };

    TerminalPage(const TerminalPage&) = delete;
    TerminalPage& operator=(const TerminalPage&) = delete;
    virtual ~TerminalPage() = default;

    void SetShown(bool shown) { root->SetActive(shown); }
    virtual void Press(Vec2 point) { hits.Press(point); }

protected:
    static constexpr Color NoteColor{0.63f, 0.76f, 0.8f, 1};

    /// Where a button's glyph goes and what is left for its caption, in fractions of the face.
    struct GlyphLayout {
        Vec2 min, max, captionMin, captionMax;
    };

    /// Comes with its close button.
    TerminalPage(const Frame& frame, std::string name);

    SceneObject& Root() const { return *root; }
    TapTargets& Hits() { return hits; }

    // A `text` is a key of the catalogs; only "×" and the maker's name stand for themselves.
    TextLabel& AddHeading(std::string_view text, int size = 65);
    TextLabel& AddText(std::string_view key, Vec2 min, Vec2 max, int size, bool heading = false);
    Image& AddPrimaryAction(std::string_view text, Rect area, Action action);
    Image& AddAction(std::string_view text, Rect area, int font, Action action);
    void AddBack(const Frame& frame);
    static Graphic& AddGlyph(Image& face, std::string symbol, const GlyphLayout& layout);

private:
    Image& FinishAction(Image& face, std::string_view text, Rect area, Color shadow, Action action);

    Handle<SceneObject> root;
    TapTargets hits;
};

} // namespace ostravel
