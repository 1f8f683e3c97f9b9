/*
 * Checks a camera's projections and what the draw queue makes of a scene seen through it. The
 * fixture tilts the camera and sets it back so that the world's origin lies in the middle of the
 * view at depth 24. Quads are placed by viewport position and depth, and each material carries its
 * quad's name, so the order of drawing can be read as a list of names.
 */
#include "engine/render/Camera.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "support/EngineTest.h"

namespace ostravel {
namespace {

using testing::ElementsAre;

class TiltedCamera : public EngineTest {
protected:
    TiltedCamera() {
        camera.Object().SetRotation(Euler(55, 0, 0));
        camera.Object().SetPosition(camera.Object().ForwardAxis() * -24.0f);
    }

    MeshRenderer& AddQuad(const std::string& name, int queue, int order, float depth, Vec2 viewport = {0.5f, 0.5f}) {
        const MaterialRef material = Material::Create(Shader::DefaultSprite(), name);
        material->SetRenderQueue(queue);
        auto& renderer = SceneObject::Create(name).Add<MeshRenderer>(Mesh::Quad(), material);
        // Depth is measured along the view axis, so quads at different places on the screen can
        // share one.
        renderer.Object().SetPosition(camera.ViewportToWorld(viewport, depth));
        renderer.SetSortingOrder(order);
        return renderer;
    }

    std::vector<std::string> Drawn() {
        queue.Gather(camera);
        std::vector<std::string> names;
        for (const DrawItem& item : queue.Items()) names.push_back(item.material->Name());
        return names;
    }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>(
        CameraSettings{.halfHeight = 9.6f, .nearClip = 0.1f, .farClip = 80, .isMain = true});
    DrawQueue queue;
};

TEST_F(TiltedCamera, ScreenRaysAndProjectionsAgree) {
    const Vec3 point = Right * 2.0f + camera.Object().UpAxis() * -4.0f;
    const Vec3 onScreen = camera.WorldToScreen(point);
    // The view is 19.2 units high on 2400 pixels, so a unit takes 125: 2 to the right is 250
    // pixels and 4 down is 500, from the middle at (540, 1200).
    EXPECT_LT(Distance(onScreen, Vec3(540 + 250, 1200 - 500, 24)), 0.01f);
    EXPECT_LT(Distance(camera.ScreenToWorld(onScreen, 24), point), 1e-4f);

    const Ray ray = camera.ScreenRay(onScreen);
    // The ray starts on the near plane, 0.1 in front of the camera, so 23.9 remain of the depth of
    // 24.
    EXPECT_LT(Distance(ray.origin + ray.direction * 23.9f, point), 1e-4f);
    EXPECT_LT(Distance(TransformPoint(camera.WorldToClip(), camera.ViewportToWorld({1, 0}, 80)), Vec3(1, -1, 1)),
              1e-4f);
}

TEST_F(TiltedCamera, IsTheMainOneOnlyWhileLive) {
    EXPECT_EQ(Camera::Main(), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(TiltedCamera, DrawsOpaqueByQueueThenTransparentByOrderQueueAndDepth) {
    AddQuad("top order", 3000, 9, 30);
    AddQuad("late queue", 3100, 0, 30);
    AddQuad("near", 3000, 0, 5);
    AddQuad("far", 3000, 0, 33, {0.5f, 0.9f});
    AddQuad("far, added later", 3000, 0, 33, {0.3f, 0.2f});
    AddQuad("low order", 4000, -5, 1);
    AddQuad("opaque", 2000, -9, 10);
    AddQuad("mask", 1990, 99, 20);
    // Opaque quads go by queue alone, whatever their order. Transparent ones go by order first,
    // which puts queue 4000 with order -5 ahead of queue 3000, then by queue, then from far to
    // near. The two at depth 33 keep the order in which they were added.
    EXPECT_THAT(Drawn(), ElementsAre("mask", "opaque", "low order", "far", "far, added later", "near", "late queue",
                                     "top order"));
}

TEST_F(TiltedCamera, SkipsWhatItCannotSeeButKeepsNearbyShadows) {
    camera.Settings().layerMask = ~(1U << 30);
    // The view is 8.64 wide, so the quad's middle is about 0.26 past the edge and part of it still
    // shows.
    AddQuad("at the edge", 2000, 0, 20, {1.03f, 0.5f});
    AddQuad("other layer", 2000, 0, 20).Object().SetLayer(30);
    AddQuad("switched off", 2000, 0, 20).SetEnabled(false);
    AddQuad("inactive", 2000, 0, 20).Object().SetActive(false);
    AddQuad("destroyed", 2000, 0, 20).Object().Destroy();
    // Lies about 2.6 past the edge, so it is not drawn, but its shadow could fall into view. It is
    // the one caster expected below.
    AddQuad("beside", 2000, 0, 20, {1.3f, 0.5f}).SetCastsShadows(true);
    AddQuad("far away", 2000, 0, 20, {50, 50}).SetCastsShadows(true);
    RunFrame();
    EXPECT_THAT(Drawn(), ElementsAre("at the edge"));
    EXPECT_EQ(queue.Casters().size(), 1U);
}

} // namespace

} // namespace ostravel
