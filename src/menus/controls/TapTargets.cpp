#include "menus/controls/TapTargets.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace ostravel {
namespace {

// A disabled face stays opaque: its lighter edge lies behind it, and would make it the brightest button of all.
constexpr ButtonTints Tints{.disabled = Color::White};

} // namespace

void TapTargets::Add(Graphic& face, Rect area, Action action, bool tinted) {
    if (interactive) face.Object().Add<Button>(action, tinted ? Tints : Button::NoTints);
    hits.push_back({area, std::move(action)});
}

void TapTargets::Press(Vec2 point) const {
    const auto hit = std::ranges::find_if(hits, [point](const Hit& each) { return each.area.Contains(point); });
    if (hit != hits.end()) hit->action();
}

void TapTargets::CloseOutside(Graphic& shade, Graphic& card, Action close) const {
    if (!interactive) return;
    shade.Object().Add<Button>(std::move(close), Button::NoTints);
    card.SetTakesHits(true);
}

} // namespace ostravel
