#pragma once

#include "menus/appearance/AppearanceCard.h"

#include <array>

namespace ostravel {

enum class RidazorTheme;

/// The appearance window's Background page: a tile for each airport, and the credit of the New York picture.
class ThemeChoices {
public:
    static constexpr float CardHeight = 524;

    ThemeChoices(AppearanceCard& card, const std::function<void(RidazorTheme)>& select);

    void SetShown(bool shown) { backgrounds->SetActive(shown); }
    void Refresh();

private:
    static constexpr int ThemeCount = 4;

    void AddTile(AppearanceCard& card, int theme, AppearanceCard::Action select);
    void AddNotes(AppearanceCard& card);

    Handle<SceneObject> backgrounds, newYorkCredit;
    std::array<Handle<Image>, ThemeCount> themeBorders;
    std::array<Handle<SceneObject>, ThemeCount> checks;
};

} // namespace ostravel
