/*
 * Drives the surface adjustment through rendering events raised by hand and reads the outcome from
 * the screen's sample count and the log. The fixture starts the screen at four samples, a test
 * picks the graphics device, and each Draw then raises the event once. RunFrame between draws is
 * what separates one frame's attempt from the next.
 */
#include "FeelTest.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

namespace ostravel {
namespace {

class WindowSurface : public FeelTest {
protected:
    void SetUp() override {
        LaunchBare(FeelRig::Shipped);
        Screen::SetSamples(4);
        surface.emplace(Pilot().Context());
    }

    void InitializeOn(GraphicsDevice device) {
        RenderSettings::SetDevice(device);
        surface->FeelAndroidSurfaceInitialize();
    }

    void Draw(std::size_t cameraCount = 1) {
        const std::vector cameras(cameraCount, &Stage().PilotCamera());
        RenderSettings::BeginRendering().Raise(cameras);
    }

    std::optional<SurfaceAdjustment> surface;
};

TEST_F(WindowSurface, TakesOneSampleUntilTheGameEnds) {
    InitializeOn(GraphicsDevice::OpenGLES3);
    for (int frame = 0; frame < 3; ++frame, RunFrame()) Draw();
    EXPECT_EQ(Screen::Samples(), 1);
    EXPECT_EQ(Logs().Count("configured: sceneMSAA=4, screenRequestedMSAA=1, cameraHDR=True, setterAttempts=1;"), 1);
    surface->FeelAndroidSurfaceDispose();
    EXPECT_EQ(Screen::Samples(), 4);
}

TEST_F(WindowSurface, GivesUpAfterEightFramesOfRefusal) {
    InitializeOn(GraphicsDevice::OpenGLES3);
    for (int frame = 0; frame < 9; ++frame, RunFrame()) {
        // Checked before drawing, so the message can first come in the ninth pass, after eight
        // frames of attempts. With two draws a frame, a count of events would reach eight in the
        // fourth frame.
        EXPECT_EQ(Logs().Count("timed out"), 0);
        // Overwrites the requested single sample each frame, which plays the part of a refusing
        // screen.
        Screen::SetSamples(2);
        Draw();
        Draw();
    }
    EXPECT_EQ(Logs().Count("timed out after 8 frame attempts: sceneMSAA=4, screenRequestedMSAA=2."), 1);
    EXPECT_EQ(Screen::Samples(), 4);
}

TEST_F(WindowSurface, SecondCameraUndoesTheChange) {
    InitializeOn(GraphicsDevice::OpenGLES3);
    Draw();
    Draw(2);
    Draw(2);
    EXPECT_EQ(Logs().Count("experiment skipped"), 1);
    EXPECT_EQ(Screen::Samples(), 4);
}

TEST_F(WindowSurface, OtherDevicesAreLeftAlone) {
    InitializeOn(GraphicsDevice::None);
    Draw();
    EXPECT_EQ(Logs().Count("surface experiment"), 0);
    EXPECT_EQ(Screen::Samples(), 4);
}

} // namespace

} // namespace ostravel
