/*
 * Checks how a bag's model squashes under a pull and rebounds after it, while the bag's contact
 * shape stays as it was. The tests call the presentation hooks directly, in the order of a real
 * hold: grab, tension, then release, catch or reset. Scale and position are read from the model,
 * the bag's first child. Bags are pinned in the open, so that just the neighbours a test places
 * can limit the rebound.
 */
#include "FeelTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace ostravel {
namespace {

class BagSquash : public FeelTest {
protected:
    // The bag must have a child, since front() on an empty list is undefined. The last test moves
    // the model away and therefore reaches it through the renderer.
    static SceneObject& ModelOf(const PilotBag& bag) { return *bag.Object().Children().front(); }

    void Pull(PilotBag& bag, Vec3 direction) {
        // The grab comes first, as it begins the hold that the tension belongs to. The time after
        // it lets the squash reach its full size.
        Hooks().FeelPresentationGrab(bag);
        Hooks().FeelPresentationTension(bag, direction, 5, 0);
        RunSeconds(0.2);
    }

    /// The greatest scale along x in the half second after the release.
    float LongestAfterRelease(PilotBag& bag) {
        Hooks().FeelPresentationReleased(bag);
        float longest = 0;
        for (int frame = 0; frame < 30; ++frame) {
            RunFrame();
            longest = std::max(longest, ModelOf(bag).LocalScale().x);
        }
        return longest;
    }
};

MATCHER_P(IsNear, wanted, "is near " + ToString(wanted, 3)) {
    *result_listener << ToString(arg, 3);
    // One tolerance covers the distance over all three axes together.
    return Distance(arg, wanted) < 0.001f;
}

TEST_F(BagSquash, PulledBagThinsAcrossThePullAndSpringsBackWhenFree) {
    Start();
    const struct {
        bool soft;
        float thinned, stretched;
    } kinds[] = {{false, 0.945f, 1.075f}, {true, 0.9f, 1.13f}};
    for (const auto& [soft, thinned, stretched] : kinds) {
        PilotBag& bag = BagOf(BagColorId::Green, soft);
        // The soft bag is pinned 4 to the right, clear of the hard one from the round before.
        Pin(bag, InTheOpen + Right * (soft ? 4.0f : 0.0f));
        const Bounds contacts = bag.DirectContactBounds();
        Pull(bag, Right);
        // The pull runs along x, so that axis keeps its length and the other two shrink. After the
        // release x overshoots, to 1.075 for the hard bag and 1.13 for the soft one.
        EXPECT_THAT(ModelOf(bag).LocalScale(), IsNear(Vec3(1, thinned, thinned)));
        // The squash is for the eye only and must not alter what the physics touches.
        EXPECT_EQ(bag.DirectContactBounds().extents, contacts.extents);

        EXPECT_NEAR(LongestAfterRelease(bag), stretched, 0.003f);
        EXPECT_EQ(ModelOf(bag).LocalScale(), Vec3(1));
        EXPECT_EQ(ModelOf(bag).LocalPosition(), Vec3());
    }
}

TEST_F(BagSquash, SpotUnderTheFingerStaysPut) {
    Start();
    PilotBag& bag = BagOf(BagColorId::Blue);
    Pin(bag, InTheOpen);
    const Bounds shape = bag.Renderers.front()->LocalBounds();
    const Vec3 spot{0.1f, 0.2f, shape.Min().z}; // on the face that looks up
    const Vec3 before = ModelOf(bag).PointToWorld(spot);
    // The press point tells the squash which spot to hold still, so it must be set before the
    // pull.
    GetHold().pressScreen = Stage().ToScreen(before);
    Pull(bag, Right);
    EXPECT_THAT(ModelOf(bag).PointToWorld(spot), IsNear(before));
    // Scaling alone would shift the spot; the model has to move to make up for it.
    EXPECT_GT(Length(ModelOf(bag).LocalPosition()), 0.01f);

    Hooks().FeelPresentationReset(true);
    EXPECT_EQ(ModelOf(bag).LocalPosition(), Vec3());
    EXPECT_EQ(ModelOf(bag).LocalScale(), Vec3(1));
}

TEST_F(BagSquash, WedgedBagNeverSwellsIntoItsNeighbour) {
    Start();
    PilotBag &bag = BagOf(BagColorId::Blue), &neighbour = BagOf(BagColorId::Green);
    Pin(bag, InTheOpen);
    // At 0.7 above the bag the neighbour leaves no room to swell, so the scale must not exceed 1.
    Pin(neighbour, InTheOpen + Up * 0.7f);
    Pull(bag, Right);
    EXPECT_LE(LongestAfterRelease(bag), 1);
    Pin(neighbour, InTheOpen + Up * 5.0f);
    EXPECT_LE(LongestAfterRelease(bag), 1) << "the room came too late";

    Pull(bag, Right);
    Hooks().FeelPresentationReleased(bag);
    // Two frames into a rebound with room the model is already longer than 1. Only then does the
    // neighbour return, and from there on the swelling must be gone.
    RunFrames(2);
    ASSERT_GT(ModelOf(bag).LocalScale().x, 1);
    Pin(neighbour, InTheOpen + Up * 0.7f);
    EXPECT_LE(LongestAfterRelease(bag), 1) << "a neighbour came in the middle of the rebound";
}

TEST_F(BagSquash, CaughtBagNeitherSquashesNorRebounds) {
    Start();
    PilotBag& bag = BagOf(BagColorId::Blue);
    Pin(bag, InTheOpen);
    // The catch comes before the tension and cancels the squash as well as the rebound.
    Hooks().FeelPresentationCaught(bag);
    Hooks().FeelPresentationTension(bag, Right, 1, 0);
    RunSeconds(0.2);
    EXPECT_EQ(ModelOf(bag).LocalScale(), Vec3(1));
    EXPECT_EQ(LongestAfterRelease(bag), 1);
}

TEST_F(BagSquash, HardBagPulledTowardTheCameraStretchesAlongAFaceThatShows) {
    Start();
    const auto axisOf = [&](PilotBag& bag, Vec2 onScreen) {
        // Turned like the view, the bag has its own axes along the screen: 0 is across, 1 is up
        // and 2 is depth. The pull goes mostly toward the camera, with a small part on the screen.
        bag.Object().SetRotation(Stage().ViewRotation());
        return FeelVisual::FeelVisibleHardFaceAxis(bag, Stage().PilotCamera(),
                                                   Stage().ViewRotation() * Vec3(onScreen, -1), 2);
    };
    PilotBag& hard = BagOf(BagColorId::Blue);
    EXPECT_EQ(axisOf(hard, {0.3f, 0.1f}), 0);
    // The larger part on the screen decides, whatever its sign: 0.3 downward beats 0.1 sideways.
    // With no such part the depth axis stays, as it does for a soft bag.
    EXPECT_EQ(axisOf(hard, {0.1f, -0.3f}), 1);
    EXPECT_EQ(axisOf(hard, {0, 0}), 2);
    EXPECT_EQ(axisOf(BagOf(BagColorId::Green, true), {0.3f, 0.1f}), 2);
    hard.Object().SetLocalScale(0.5f);
    EXPECT_EQ(axisOf(hard, {0.3f, 0.1f}), 2) << "too small to be seen";
}

TEST_F(BagSquash, BagWithoutAModelIsLeftAlone) {
    Start();
    PilotBag& bag = BagOf(BagColorId::Blue);
    // Hanging the renderer elsewhere leaves the bag without a model. The pull must then make no
    // friction sound and leave the moved renderer unscaled.
    bag.Renderers.front()->Object().SetParent(&Stage().BagRoot());
    EXPECT_FALSE(FeelVisual::Of(bag));
    Pull(bag, Right);
    EXPECT_EQ(feel->Audio().FeelFriction()->Volume(), 0);
    EXPECT_EQ(bag.Renderers.front()->Object().LocalScale(), Vec3(1));
}

} // namespace

} // namespace ostravel
