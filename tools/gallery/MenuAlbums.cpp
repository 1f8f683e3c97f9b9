/*
 * Starts the app on its main menu and photographs the themes and the windows that open over it, at
 * the default size and in a small window. MenuStage gets past the intro and keeps the windows that
 * a shoot function creates. Each window function opens its window, lets the fade pass, takes its
 * pictures and closes the window again, so several can run in turn on one stage. They take a
 * prefix for the file names, which keeps the small pictures apart from the others.
 */
#include "app/Wiring.h"
#include "engine/host/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "foundation/preferences/RidazorAppearancePreferences.h"
#include "foundation/text/RidazorLocalization.h"
#include "gallery/Gallery.h"
#include "menus/LocalRidazorStats.h"
#include "menus/appearance/RidazorAppearanceWindow.h"
#include "menus/legal/LegalDocumentWindow.h"
#include "menus/settings/TerminalWindow.h"
#include "menus/startup/RidazorStartup.h"
#include "menus/tour/RidazorTourWindow.h"

namespace ostravel {
namespace {

constexpr Vec2i SmallWindow{405, 900};
constexpr std::array Languages{"ru", "en"};
// Often passed to RunFrameOf, where a single long frame covers the whole fade.
constexpr double FadeSeconds = 0.3;

/// The app on its main menu, which also serves as the backdrop of the windows that only the game opens.
class MenuStage : public TestEngine {
public:
    explicit MenuStage(Vec2i screen = DefaultScreen) {
        // The menu has to be loaded and have run a frame at its final size before the intro is
        // skipped.
        Restart([] { RegisterScenes({}); }, GameHooks({}), std::string(RidazorStartup::SceneName));
        Screen::Resize(screen);
        RunFrame();
        Startup().SkipIntro();
        RunSeconds(1.5);
    }
    // A destructor's body runs before the members go, so the app shuts down while the windows
    // below still exist.
    ~MenuStage() override { ShutDown(); }

    // Looked up on each call and dereferenced at once, so it may be used only while the menu's
    // scene is loaded.
    static RidazorStartup& Startup() { return *Scenes::FindComponent<RidazorStartup>(); }
    static SceneObject& Overlay() { return Scenes::FindComponent<Canvas>()->Object(); }

    // Empty until a shoot function fills them. Being kept here, the windows outlast that function.
    std::optional<TerminalWindow> gameSettings;
    std::optional<LegalDocumentWindow> reader;
    std::optional<RidazorTourWindow> tour;
};

void ShootThemes(Gallery& gallery) {
    // Must follow the order of RidazorTheme, as the index is cast to a theme: 2 is taken for New
    // York.
    constexpr std::array Names{"classic", "tokyo", "new-york", "iceland"};
    MenuStage stage;
    for (std::size_t i = 0; i < Names.size(); ++i) {
        RidazorAppearancePreferences::SetTheme(static_cast<RidazorTheme>(i));
        gallery.CaptureInBothLanguages(stage, fmt::format("menu-{}", Names[i]));
    }
}

void ShootSettings(Gallery& gallery, MenuStage& stage, std::string_view prefix) {
    using enum TerminalWindow::Page;
    // One heap and 48 bags give the statistics page something to show.
    LocalRidazorStats::Instance().RecordHeap();
    for (int bag = 0; bag < 48; ++bag) LocalRidazorStats::Instance().RecordBaggage();
    // Music is off and the other switches are on, so the picture shows both positions.
    const auto allButMusic = [](int index) { return index != SettingsSwitches::Music; };
    auto& window = stage.gameSettings.emplace(
        stage.Overlay(), TerminalWindow::Host{.getValue = allButMusic, .onContinue = [] {}}, false);

    for (const char* language : Languages) {
        RidazorLocalization::SetPreference(language);
        stage.Startup().OpenSettings();
        stage.RunFrameOf(FadeSeconds);
        gallery.Capture(stage, fmt::format("{}settings-menu-{}", prefix, language));
        stage.Startup().CloseSettings();

        for (const auto& [page, name] :
             {std::pair{Settings, "game"}, {Statistics, "statistics"}, {Author, "author"}, {Privacy, "privacy"}}) {
            window.Show(page);
            stage.RunFrameOf(FadeSeconds);
            // The stage holds this window itself, so it is ticked by hand once the frame has run.
            window.Tick();
            gallery.Capture(stage, fmt::format("{}settings-{}-{}", prefix, name, language));
        }
        window.Close();
    }
    // A fixed preference would outweigh the phone's language, which CaptureInBothLanguages
    // switches in the functions that follow on the same stage.
    RidazorLocalization::SetPreference(RidazorLocalization::Automatic);
}

void ShootAppearance(Gallery& gallery, MenuStage& stage, std::string_view prefix) {
    stage.Startup().OpenAppearance();
    RidazorAppearanceWindow& window = stage.Startup().AppearanceWindow();
    window.SelectTheme(RidazorTheme::NewYork);
    stage.RunSeconds(FadeSeconds);
    gallery.CaptureInBothLanguages(stage, fmt::format("{}appearance-background", prefix));

    window.SelectPage(RidazorAppearanceWindow::Page::Weather);
    window.SetRainEnabled(true);
    stage.RunSeconds(FadeSeconds);
    gallery.CaptureInBothLanguages(stage, fmt::format("{}appearance-weather", prefix));
    window.Close();
}

void ShootLegal(Gallery& gallery, MenuStage& stage, std::string_view prefix) {
    auto& reader = stage.reader.emplace(stage.Overlay(), false);
    for (const char* language : Languages) {
        RidazorLocalization::SetPreference(language);
        for (const bool consent : {false, true}) {
            reader.Show(consent);
            // Counts from 1 for the file names and relies on Show to open the first page, as in
            // "legal-policy-1-ru".
            for (int page = 1; page <= reader.PageCount(); ++page, reader.Move(1))
                gallery.Capture(
                    stage, fmt::format("{}legal-{}-{}-{}", prefix, consent ? "consent" : "policy", page, language));
        }
    }
    reader.Close();
    RidazorLocalization::SetPreference(RidazorLocalization::Automatic);
}

void ShootTour(Gallery& gallery, MenuStage& stage, std::string_view prefix) {
    auto& tour = stage.tour.emplace(
        stage.Overlay(), [] {}, [] {});
    // Shown twice: first through all its cards, then with an example on the screen, where two
    // steps lead from the first card to the third.
    tour.Show({.yellowRemaining = true});
    stage.RunFrameOf(FadeSeconds);
    tour.Tick();
    for (int step = 0; step <= RidazorTourWindow::LastStep; ++step, tour.Next())
        gallery.CaptureInBothLanguages(stage, fmt::format("{}tour-card-{}", prefix, step + 1));

    tour.Show({.hasRealExample = true, .exampleScreen = {0.45f, 0.3f}});
    stage.RunFrameOf(FadeSeconds);
    tour.Tick();
    tour.Next();
    tour.Next();
    gallery.CaptureInBothLanguages(stage, fmt::format("{}tour-card-3-pointing", prefix));
    tour.Close();
}

// An album takes a plain function pointer, which cannot carry a captured function. As a template
// argument, each shoot function gets a plain function of its own, with a fresh stage and no
// prefix.
template <void (*Shoot)(Gallery&, MenuStage&, std::string_view)>
void OnAPhone(Gallery& gallery) {
    MenuStage stage;
    Shoot(gallery, stage, "");
}

void ShootSmallWindow(Gallery& gallery) {
    MenuStage stage(SmallWindow);
    gallery.CaptureInBothLanguages(stage, "small-menu");
    // ShootAppearance picks another theme, turns the rain on and sets neither back, so it has to
    // stay last.
    for (const auto shoot : {ShootSettings, ShootLegal, ShootTour, ShootAppearance}) shoot(gallery, stage, "small-");
}

const Album themes("menu", ShootThemes);
const Album settings("menu-settings", OnAPhone<ShootSettings>);
const Album appearance("menu-appearance", OnAPhone<ShootAppearance>);
const Album legal("menu-legal", OnAPhone<ShootLegal>);
const Album tour("menu-tour", OnAPhone<ShootTour>);
const Album small("menu-small", ShootSmallWindow);

} // namespace

} // namespace ostravel
