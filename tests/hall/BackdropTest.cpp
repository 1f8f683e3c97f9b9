/*
 * Checks how the hall's backdrop material follows the appearance preferences and the ambient
 * clock. The fixture builds a hall, adds the ambient component to the backdrop's own object and
 * initialises it; the tests then change a preference or let time pass and read the outcome from
 * the material through Shown. The weather audio starter is static state that outlives a test, so
 * the fixture both sets and clears it.
 */
#include "HallTest.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "foundation/AdGamePause.h"
#include "foundation/preferences/RidazorAppearancePreferences.h"
#include "hall/GameplayRidazorAmbient.h"

namespace ostravel {
namespace {

using Appearance = RidazorAppearancePreferences;

class Backdrop : public HallTest {
protected:
    Backdrop() {
        // The members, the hall among them, are built before this body runs, so only starts made
        // from here on are counted.
        RidazorAtmosphereBackdrop::SetWeatherAudioStarter([this] { ++weatherAudioStarts; });
        ambient.Initialize(*hall.backdrop);
    }
    // The starter captured this, so leaving it set would let a later backdrop call into a
    // destroyed fixture.
    ~Backdrop() override { RidazorAtmosphereBackdrop::SetWeatherAudioStarter({}); }

    const Material& Shown() const { return *hall.backdrop->GetMaterial(); }

    int weatherAudioStarts = 0;
    EmptyHall hall;
    GameplayRidazorAmbient& ambient = hall.backdrop->Object().Add<GameplayRidazorAmbient>();
};

TEST_F(Backdrop, GameAndMenuEachShowTheirPictureOfEveryTheme) {
    SceneObject& menu = SceneObject::Create("Menu");
    auto& menuBackdrop = menu.Add<RidazorAtmosphereBackdrop>();
    menuBackdrop.Initialize(menu.Add<RawImage>(Texture::Load("Startup01/RidazorBackground")));
    EXPECT_TRUE(menuBackdrop.GetMaterial()->GetTexture("_CloudTex"));
    EXPECT_EQ(weatherAudioStarts, 1);

    for (const auto theme :
         {RidazorTheme::Tokyo, RidazorTheme::NewYork, RidazorTheme::Iceland, RidazorTheme::Classic}) {
        Appearance::SetTheme(theme);
        EXPECT_EQ(Shown().GetFloat("_Theme"), static_cast<float>(theme));
        EXPECT_EQ(Shown().GetTexture("_SceneTex"), Texture::Load(RidazorAtmosphereBackdrop::ResourcePath(theme, true)));
        EXPECT_NE(Shown().GetTexture("_SceneTex"), menuBackdrop.GetMaterial()->GetTexture("_SceneTex"));
    }
}

TEST_F(Backdrop, RainFollowsItsStageWhileItIsOn) {
    Appearance::SetRainEnabled(true);
    Appearance::SetRainStage(5);
    EXPECT_FLOAT_EQ(Shown().GetFloat("_Rain"), 1);
    Appearance::SetRainEnabled(false);
    EXPECT_EQ(Shown().GetFloat("_Rain"), 0);
}

TEST_F(Backdrop, AMissingThemeIsReportedAndChangesNothing) {
    // Rain is off first so that a change to it would show. Both later calls need the hidden
    // picture, so the same error comes twice, and the rain stays at 0 although it was enabled.
    Appearance::SetRainEnabled(false);
    const TextureRef before = Shown().GetTexture("_SceneTex");
    Resources::Hide("Atmospheres/Tokyo/");
    Appearance::SetTheme(RidazorTheme::Tokyo);
    Appearance::SetRainEnabled(true);

    const std::string error = "Missing airport theme: Atmospheres/Tokyo/Game";
    EXPECT_THAT(Logs().Take(LogLevel::Error), testing::ElementsAre(error, error));
    EXPECT_EQ(Shown().GetTexture("_SceneTex"), before);
    EXPECT_EQ(Shown().GetFloat("_Theme"), 0);
    EXPECT_EQ(Shown().GetFloat("_Rain"), 0);
}

TEST_F(Backdrop, TheWeatherStandsStillOnlyWhileTheSoundOrTheAppIsPaused) {
    {
        const AdGamePause withSound(false);
        RunSeconds(1);
    }
    {
        const AdGamePause silent(true);
        RunSeconds(1);
    }
    GetEngine().SetPaused(true);
    RunSeconds(1);
    GetEngine().SetPaused(false);
    RunSeconds(0.5);
    // Only the first second and the last half second count, 1 + 0.5 = 1.5; the silent pause and
    // the engine pause add nothing.
    EXPECT_NEAR(ambient.AmbientTime(), 1.5f, 0.02f);
    EXPECT_EQ(Shown().GetFloat("_AmbientTime"), ambient.AmbientTime());
}

} // namespace

} // namespace ostravel
