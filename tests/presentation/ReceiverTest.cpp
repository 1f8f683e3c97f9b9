/*
 * Checks how a lane's receiver opens and shuts as a bag goes in, is thrown back or the heap is
 * replaced. Openness is 0 at rest, rises towards 1 for a swallow and falls below 0 for a pinch,
 * and it shows as moved vertices in a grid that stands in for the lane's sprite. Some tests play a
 * real delivery and watch the openness frame by frame; others report an opening themselves and
 * read the result.
 */
#include "FeelTest.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace ostravel {
namespace {

class Receivers : public FeelTest {
protected:
    FeelReceiver& Of(BagColorId color) { return *Hooks().ReceiverOf(Lane(color)); }

    /// The least and the greatest opening over that many frames.
    std::pair<float, float> Watch(const FeelReceiver& receiver, int frames) {
        // Needs at least one frame, since an empty list has no least or greatest value.
        std::vector<float> seen;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrame();
            seen.push_back(receiver.Openness());
        }
        return {std::ranges::min(seen), std::ranges::max(seen)};
    }

    void HoldOpen(FeelReceiver& receiver) {
        for (int frame = 0; frame < 90; ++frame) {
            // Reported anew before each frame, because the receiver shuts once the reports stop.
            receiver.Open(1);
            RunFrame();
        }
    }
};

TEST_F(Receivers, OnlyTheSwallowingOneBulgesAndThenItRests) {
    Start();
    PilotBag& bag = *bot.Find(ExtractionState::Tap);
    const FeelReceiver &receiver = Of(bag.Color), &other = Of(BagColorId::Yellow);
    // An unchanged revision shows that the other grid was left alone the whole time, which a final
    // openness of 0 would not prove.
    const int untouched = other.Grid().Revision();
    ASSERT_TRUE(bot.DoubleTap(bag));
    EXPECT_GT(Watch(receiver, 420).second, 0.85f);
    EXPECT_EQ(receiver.Openness(), 0);
    EXPECT_EQ(other.Grid().Revision(), untouched);
}

TEST_F(Receivers, MiddleBandSwellsAndShutsWhenTheReportsStop) {
    const std::pair<PlayMode, Vec2> bulges[] = {{FeelRig::Shipped, {0.052f, 0.029f}},
                                                {FeelRig::FeelDrag, {0.038f, 0.018f}}};
    for (const auto& [mode, bulge] : bulges) {
        feel.LaunchIn(*this, mode);
        FeelReceiver& receiver = Of(BagColorId::Blue);
        const std::vector<Vertex> rest = receiver.Grid().Vertices();
        // Movement is divided by the sprite's size, so the expected bulges are shares of it: 0.052
        // means 5.2% of the width.
        const Vec2 size = Lane(BagColorId::Blue).FixedReceiverRenderer()->LocalBounds().Size();
        HoldOpen(receiver);
        const auto moved = [&](int row, int column) {
            const int index = row * FeelReceiver::Columns + column;
            return Vec2(receiver.Grid().Vertices()[index].position - rest[index].position) / size;
        };
        EXPECT_LT(Distance(moved(10, 12), bulge), 1e-4f);
        // Column 0 moves as far as column 12 but the other way in x, while both move alike in y.
        EXPECT_LT(Distance(moved(10, 0), bulge * Vec2(-1, 1)), 1e-4f);
        for (const int row : {0, 4, 16, 20}) EXPECT_EQ(moved(row, 0), Vec2());

        RunSeconds(2);
        EXPECT_EQ(moved(10, 12), Vec2());
    }
}

TEST_F(Receivers, BrokenLanePinchesAsItThrowsABagBack) {
    Start();
    // Another bag may catch the carried one on its way over to the belt. It is let go over the heap then, and falls
    // back in, and the next one is tried.
    std::vector<Handle<PilotBag>> movable;
    // Gathered before the tries, as each one plays the game on and may change the plans.
    for (const auto& [bag, plan] : GetHeap().extractionPlans)
        if (plan.State != ExtractionState::Blocked && Lane(bag->Color).IsOperational()) movable.push_back(bag);
    const auto slungBack = [this](PilotBag* bag) {
        return bag && bot.DropOn(*bag, BagColorId::Yellow) && Pilot().Air().IsReturning(*bag);
    };
    // Stops at the first bag that is slung back, so the watch below starts right after that throw.
    ASSERT_TRUE(std::ranges::any_of(movable, slungBack, &Handle<PilotBag>::Get));
    EXPECT_EQ(Watch(Of(BagColorId::Yellow), 150).first, -0.16f);
    EXPECT_EQ(Of(BagColorId::Yellow).Openness(), 0);
}

TEST_F(Receivers, NewHeapShutsThemAtOnce) {
    Start();
    HoldOpen(Of(BagColorId::Blue));
    // No frame follows, so the receiver cannot have shut gradually.
    Pilot().ResetPile();
    EXPECT_EQ(Of(BagColorId::Blue).Openness(), 0);
}

TEST_F(Receivers, SpriteComesBackAsItWas) {
    feel.LaunchIn(*this, FeelRig::Shipped);
    const SpriteRef picture = Lane(BagColorId::Blue).FixedReceiverRenderer()->GetSprite();
    for (const bool shown : {true, false}) {
        auto& sprite = SceneObject::Create("Receiver").Add<SpriteRenderer>(picture, Color{1, 0, 0});
        sprite.SetEnabled(shown);
        FeelReceiver receiver(sprite, Stage().PilotCamera(), Stage().Root(), true);
        receiver.Tick(0.02f);
        // The sprite is off while the grid is in use, so Dispose has to remember whether it was on
        // before.
        EXPECT_FALSE(sprite.IsEnabled());
        EXPECT_EQ(receiver.Grid().Vertices().back().color, (Color32{255, 0, 0}));
        receiver.Dispose();
        EXPECT_EQ(sprite.IsEnabled(), shown);

        sprite.Object().Destroy();
        RunFrame();
        // A second Dispose, now that the sprite is gone, must do no harm.
        EXPECT_NO_THROW(receiver.Dispose());
    }
}

} // namespace

} // namespace ostravel
