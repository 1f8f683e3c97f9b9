/*
 * Shows the language that RidazorLocalization reports, not the half that was last tapped. A tap
 * only hands a code to `choose`; once that has changed the language, Tick moves the thumb toward
 * it step by step. Refresh puts the thumb in place at once the first time and after
 * ForgetPosition, and otherwise just repaints.
 */
#include "menus/settings/LanguageSwitch.h"

#include "foundation/text/RidazorLocalization.h"
#include "foundation/ui/PresentationUI.h"

namespace ostravel {
namespace {

// Both arrays and `languageLabels` share one index, and Paint takes 1 to be English.
constexpr std::array<std::string_view, 2> LanguagePreferences{"ru", "en"};
constexpr std::array<std::string_view, 2> LanguageKeys{"menu.language_ru_short", "menu.language_en_short"};
constexpr Rect Area{0.565f, 0.812f, 0.225f, 0.043f};
constexpr float ThumbTravel = 0.492f; // of the track's width

// Any code but "ru" counts as English.
bool IsEnglish() {
    return RidazorLocalization::LanguageCode() != "ru";
}

} // namespace

LanguageSwitch::LanguageSwitch(SceneObject& page, TapTargets& hits,
                               const std::function<void(std::string_view)>& choose) {
    Image& frame = PresentationUI::Panel(page, "Language switch", Area.Min(), Area.Max(), {0.25f, 0.4f, 0.47f, 1});
    Image& track =
        PresentationUI::Panel(frame, "Language track", {0.012f, 0.055f}, {0.988f, 0.945f}, {0.045f, 0.115f, 0.16f, 1});
    languageThumb = PresentationUI::Panel(track, "Selected language", {0, 0}, {1, 1}, PresentationUI::Mint).GetRect();

    for (int i = 0; i < 2; ++i) {
        const std::string_view code = LanguagePreferences[i];
        const Rect half{i * 0.5f, 0, 0.5f, 1};
        Image& choice =
            PresentationUI::Panel(frame, "Language " + std::string(code), half.Min(), half.Max(), Color::Clear, false);
        languageLabels[i] =
            PresentationUI::LocalizedLabel(choice, LanguageKeys[i], {0.04f, 0.05f}, {0.96f, 0.95f}, 35, true);
        // Hit areas are fractions of the screen, but `half` is a fraction of the switch, so
        // Area.At converts it: the right half begins at 0.565 + 0.5 * 0.225 = 0.6775. The stored
        // action may keep `code` as a view because it points to a string literal.
        hits.Add(
            choice, Rect::FromCorners(Area.At(half.Min()), Area.At(half.Max())), [choose, code] { choose(code); },
            false);
    }
}

void LanguageSwitch::Refresh() {
    if (!languageInitialized) languagePosition.SnapTo(IsEnglish());
    languageInitialized = true;
    Paint();
}

void LanguageSwitch::Tick() {
    languagePosition.StepToward(IsEnglish());
    Paint();
}

void LanguageSwitch::Paint() {
    const float english = languagePosition.Eased();
    const float shift = ThumbTravel * english;
    // Fully shifted, the thumb spans 0.51 to 0.982, which leaves the same margin of 0.018 on the
    // right as it has on the left when off.
    languageThumb->SetAnchors({0.018f + shift, 0.06f}, {0.49f + shift, 0.94f});
    // The chosen language reads dark on the mint thumb.
    languageLabels[0]->SetColor(Lerp(PresentationUI::Ink, PresentationUI::TextColour, english));
    languageLabels[1]->SetColor(Lerp(PresentationUI::TextColour, PresentationUI::Ink, english));
}

} // namespace ostravel
