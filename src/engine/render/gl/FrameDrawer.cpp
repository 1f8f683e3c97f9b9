/*
 * Draws a frame into the picture of the screen, then shows that picture in the window. Draw frees
 * the copies of vanished assets, draws the cameras in groups that share a target, and puts the
 * overlays on top. Present follows it, and adds its own draw call to the counts that Draw stored.
 */
#include "engine/render/gl/FrameDrawer.h"

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/OrthographicView.h"
#include "engine/render/RenderSettings.h"

namespace ostravel {
namespace {

constexpr Vec4 OpaqueBlack{0, 0, 0, 1};

bool WindowEncodesSrgb() {
    // Linear remains the answer if the query fails.
    GLint encoding = GL_LINEAR;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING, &encoding);
    return encoding == GL_SRGB;
}

} // namespace

void FrameDrawer::Draw() {
    assets.DropOrphans();
    Camera::CollectLive(cameras);
    // Without this clear, a frame in which no camera draws to the screen would put its overlays
    // over the last picture. A screen camera earlier in the list still draws after it.
    if (cameras.empty() || cameras.back()->Settings().target) ScreenPicture().Clear(OpaqueBlack);
    for (auto first = cameras.begin(); first != cameras.end();) {
        // Only neighbours are grouped: targets A, A, B, A make three groups.
        const auto end = std::find_if(first, cameras.end(), [&](const Camera* camera) {
            return camera->Settings().target != (*first)->Settings().target;
        });
        DrawGroup({first, end});
        first = end;
    }
    DrawOverlays();
    lastFrame = painter.TakeCounts();
    lastFrame.textures = assets.TextureCount();
}

void FrameDrawer::Present(Vec2i windowSize, Rect area) {
    // Fetched before the window's framebuffer is bound, so that any work on the surface cannot
    // disturb that binding.
    const GLuint picture = ScreenPicture().Picture();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // glClear ignores the viewport, so the window outside the area is black already, and only the
    // picture is confined to it.
    glViewport(RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width), RoundToInt(area.height));
    // A window that encodes sRGB itself must get linear colours, or they would be encoded twice.
    presentValues.Set("_Encode", WindowEncodesSrgb() ? 0.0f : 1.0f);
    BindTexture(TextureUnit::Source, picture);
    const DrawItem cover{.mesh = Mesh::Quad().get(),
                         .material = Material::Plain("Shaders/Passes/Present").get(),
                         .localToWorld = Compose({}, {}, Vec3(2)),
                         .overrides = &presentValues};
    painter.Draw({&cover, 1}, {});
    lastFrame.drawCalls += painter.TakeCounts().drawCalls;
}

const Surface& FrameDrawer::ScreenPicture() {
    // A screen size of 0 is raised to 1, so the surface is never asked to be empty.
    return Surface::Ensure(screen, {glm::max(Vec2i(Screen::Size()), 1)});
}

void FrameDrawer::DrawGroup(std::span<Camera* const> group) {
    // Raised once for each group, before its first camera draws.
    Guarded([&] { RenderSettings::BeginRendering().Raise(group); });
    for (const Camera* camera : group) {
        const TextureRef& target = camera->Settings().target;
        cameraPass.Draw(*camera, target ? assets.SurfaceOf(*target) : ScreenPicture());
    }
}

void FrameDrawer::DrawOverlays() {
    overlays.GatherOverlays();
    if (overlays.Items().empty()) return;
    const Vec2 size = ScreenPicture().Size();
    ScreenPicture().Bind();
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Overlays are placed in pixels, with depths from -1 to 1.
    const Mat4 pixelsToClip = OrthographicView({}, Bounds::FromCorners({0, 0, -1}, {size, 1}));
    painter.Draw(overlays.Items(), {.worldToClip = pixelsToClip, .time = Time::UnscaledNow(), .targetSize = size});
}

} // namespace ostravel
