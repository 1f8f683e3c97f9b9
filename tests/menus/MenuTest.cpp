#include "menus/MenuTest.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Canvas.h"
#include "foundation/AdGamePause.h"
#include "foundation/FoundationHooks.h"
#include "menus/MenuHooks.h"

#include <numeric>
#include <regex>

namespace ostravel {
namespace {

// Keeps the order of roots and of objects within each tree, which the first-match and last-match
// lookups below depend on.
template <class T>
std::vector<T*> AllLive() {
    std::vector<T*> live;
    for (const SceneObject* root : Scenes::AllRoots())
        std::ranges::copy_if(root->GetAllInTree<T>(), std::back_inserter(live), &T::IsLive);
    return live;
}

} // namespace

void StandInGame::OnStart() {
    Object().Add<Canvas>(CanvasSettings{.camera = Object().Add<Camera>()});
    Object().Add<AudioListener>();
    music = RidazorStartup::TakeMusic(Object());
    depth = RidazorStartup::TakeDepthPreference();
}

void StandInGame::ApplyMenuPreferences() {
    calls.emplace_back("preferences");
}

void StandInGame::ResetPile() {
    // The note includes the pause state, so a test can tell whether the pile was reset before or
    // after the pause ended.
    calls.emplace_back(AdGamePause::Active() ? "new pile, paused" : "new pile");
}

void MenuTest::Launch(std::string_view scene) {
    const auto registerScenes = [this] {
        Scenes::Register("Empty", [] { SceneObject::Create("Ear").Add<AudioListener>(); });
        // The callback writes to a member of the fixture, so the fixture has to outlive the app it
        // starts.
        Scenes::Register(std::string(RidazorStartup::SceneName),
                         [this] { SceneObject::Create("Startup").Add<RidazorStartup>([this] { ++toursQueued; }); });
        // Read at launch, so a test that wants no game scene must clear the flag before launching.
        if (gameIsPackaged)
            Scenes::Register(std::string(RidazorStartup::GameSceneName),
                             [] { SceneObject::Create("Game").Add<StandInGame>(); });
    };
    StartupHooks hooks = FoundationHooks();
    AddMenuHooks(hooks);
    Restart(registerScenes, hooks, std::string(scene));
    RunFrame();
}

void MenuTest::LaunchToMenu() {
    Launch();
    Startup().SkipIntro();
    // Lets the menu settle. The music test counts this second as half of its fade, so a change
    // here shifts its numbers.
    RunSeconds(1);
}

void MenuTest::LaunchEmpty() {
    Launch("Empty");
}

SceneObject& MenuTest::GameCanvas() {
    return SceneObject::Create("Game canvas").Add<Canvas>().Object();
}

RidazorStartup& MenuTest::Startup() {
    return *Handle(Scenes::FindComponent<RidazorStartup>());
}

SceneObject* MenuTest::Showing(std::string_view name) {
    for (const UiRect* rect : AllLive<UiRect>())
        if (rect->Object().Name() == name) return &rect->Object();
    return nullptr;
}

// Matches the whole text and searches from the back, so with a window open its label wins over an
// equal one behind it.
TextLabel* MenuTest::Reading(std::string_view text) {
    const auto labels = AllLive<TextLabel>();
    const auto found =
        std::find_if(labels.rbegin(), labels.rend(), [text](const TextLabel* label) { return label->Text() == text; });
    return found == labels.rend() ? nullptr : *found;
}

Vec2 MenuTest::PointOn(const SceneObject& object, Vec2 fraction) {
    return object.Get<UiRect>()->ScreenRect().At(fraction);
}

void MenuTest::TapObject(std::string_view name) {
    const SceneObject* object = Showing(name);
    // A failed assertion leaves only this helper, not the test that called it, which goes on
    // without the tap.
    ASSERT_TRUE(object) << name;
    Tap(PointOn(*object));
}

void MenuTest::TapText(std::string_view text) {
    const TextLabel* label = Reading(text);
    ASSERT_TRUE(label) << text;
    Tap(PointOn(label->Object()));
}

void MenuTest::SetOutsideAddresses() {
    const std::string packaged = Resources::LoadText("Settings/OutsideAddresses").value().text;
    // Rewrites each quoted value as its key: the value of "policyPage" becomes "policyPage". The
    // pattern expects exactly one space after the colon.
    AddResource("Settings/OutsideAddresses.json",
                std::regex_replace(packaged, std::regex(R"(("\w+"): "[^"]*")"), "$1: $1"));
}

float MenuTest::Loudness(float seconds) {
    // Twice the frames, for two channels.
    std::vector<float> samples(2 * RoundToInt(seconds * Audio::Frequency));
    Audio::Mix(samples);
    // Starting from 0.0 makes the sum run in double, so that small squares are not lost in a long
    // float total.
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

} // namespace ostravel
