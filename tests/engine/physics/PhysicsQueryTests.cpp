/*
 * Holds the physics queries against answers found another way: an iterative measure of the gap
 * between boxes, small moves tried one after another, or positions worked out by hand. The fixture
 * joins the engine's test set-up with the scenery helpers and a seeded generator, so the random
 * boxes come in the same sequence every time. The random tests also count what they hit and demand
 * a minimum, so they cannot pass on shapes that never meet. Physics::Step is not called here,
 * because the queries have to answer for the scene as it stands.
 */
#include "engine/physics/PhysicsScenery.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace ostravel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsQuery : public EngineTest, public PhysicsScenery {
protected:
    // A box reaching 0.01 to each side stands in for the point, so a collider that ends just short
    // of it may still be found.
    static std::vector<Collider*> At(Vec3 point) { return Physics::OverlapBox({point, Vec3(0.01f)}); }

    OrientedBox AnyBox(float reach) {
        // Half extents come out between 0.05 and 0.65, so no box is flat. The braces fix the order
        // of the draws: centre, then extents, then angles.
        return {Scatter(random, reach), Scatter(random, 0.3f) + 0.35f, Euler(Scatter(random, 180))};
    }

    SubtractiveRandom random{7};
};

OrientedBox Moved(OrientedBox box, Vec3 way) {
    box.center += way;
    return box;
}

/// Knows nothing of separating axes: hopping to the nearest point of each box in turn closes in on the gap.
float Gap(const OrientedBox& a, const OrientedBox& b) {
    Vec3 onA = a.center;
    for (int i = 0; i < 100000; ++i) {
        const Vec3 next = a.ClosestPoint(b.ClosestPoint(onA));
        // The exchange moves onA on and hands back its old value, so this measures the last hop.
        // Overlapping boxes converge on a shared point, which makes the gap about 0.
        if (Distance(std::exchange(onA, next), next) < 1e-6f) break;
    }
    return Distance(onA, b.ClosestPoint(onA));
}

TEST_F(PhysicsQuery, PenetrationIsTheShortestWayOutOfABoxOrItsHull) {
    int overlaps = 0;
    for (int i = 0; i < 300; ++i) {
        const OrientedBox box = AnyBox(0.5f);
        const OrientedBox other = AnyBox(0.5f);
        BoxCollider& block = Block(other.center, Vec3(1), other.rotation);
        // The size goes into the object's scale and not into the collider, so the cube mesh added
        // below is sized by it too. A half extent of 0.35 becomes a scale of 0.7.
        block.Object().SetLocalScale(other.halfExtents * 2.0f);
        block.SetEnabled(false);
        const auto& hull = block.Object().Add<MeshCollider>(Mesh::Cube(), MeshCollider::Form::ConvexHull);

        const auto found = Physics::Penetrate(box, block);
        // A miss counts as depth 0 on both sides, so box and hull must also agree on whether there
        // is an overlap, to within the tolerance.
        EXPECT_NEAR(Physics::Penetrate(box, hull).value_or(Penetration()).depth, found ? found->depth : 0, 1e-4f);
        if (!found) {
            EXPECT_GT(Gap(box, other), 1e-5f);
            continue;
        }
        ++overlaps;
        // Going the whole depth and 0.002 further has to open a gap of nearly 0.002; a depth
        // reported too small would fail here.
        EXPECT_GT(Gap(Moved(box, found->direction * (found->depth + 0.002f)), other), 0.0019f);
        // Going only nine tenths of the depth must not get free, neither along the reported
        // direction nor along a random one. This is what makes the way out the shortest.
        for (const Vec3& way : {found->direction, Normalized(Scatter(random, 1))})
            EXPECT_LT(Gap(Moved(box, way * (found->depth * 0.9f)), other), 0.001f);
    }
    EXPECT_GT(overlaps, 100);
}

TEST_F(PhysicsQuery, CastsAndOverlapsAgreeWithTryingEveryColliderAlongTheWay) {
    std::vector<BoxCollider*> parts;
    for (int i = 0; i < 13; ++i) {
        const OrientedBox place = AnyBox(2.5f);
        for (auto* part : Suitcase(place.center, place.rotation).Object().GetAllInTree<BoxCollider>())
            parts.push_back(part);
    }

    constexpr float Reach = 3;
    std::size_t hitCount = 0;
    for (int i = 0; i < 60; ++i) {
        const OrientedBox box = AnyBox(3);
        // Every third sweep goes straight up, which puts an axis-aligned direction among the
        // random ones.
        const Vec3 direction = i % 3 == 0 ? Up : Normalized(Scatter(random, 1));
        const auto hits = Physics::BoxCastAll(box, direction, Reach);
        const auto overlapping = Physics::OverlapBox(box);
        hitCount += hits.size();
        EXPECT_TRUE(std::ranges::is_sorted(hits, {}, &CastHit::distance));

        for (BoxCollider* part : parts) {
            const auto meetsAt = [&](float way) {
                return Physics::Penetrate(Moved(box, direction * way), *part).has_value();
            };
            const auto hit = std::ranges::find(hits, part, &CastHit::collider);
            // How far the box travels before it meets this part: 0 if they overlap at the start,
            // the full reach if the cast reports no hit.
            const float free = hit == hits.end() ? Reach : hit->distance;
            // The count is compared with a truth value, so a collider listed twice fails as well.
            EXPECT_EQ(std::ranges::count(overlapping, part), meetsAt(0));
            EXPECT_EQ(free == 0, meetsAt(0));
            // Walks back from just before the contact in steps of 0.05 and must find nothing that
            // the cast passed over. With a hit at 0 the loop does not run.
            for (float way = free - 0.001f; way > 0; way -= 0.05f) ASSERT_FALSE(meetsAt(way));
            // Just beyond the contact the shapes must overlap; without a hit they must still be
            // apart at 3.0005.
            EXPECT_EQ(meetsAt(free + 0.0005f), hit != hits.end());
        }
    }
    EXPECT_GT(hitCount, 100u);
}

TEST_F(PhysicsQuery, RayHitsTheNearestSurfaceButNotTheBoxItStartsIn) {
    Block({0, 0, 0});
    BoxCollider& far = Block({0, 0, 9});
    BoxCollider& near = Block({0, 0, 5}, Vec3(2), Euler(0, 45, 0));
    const Ray ray{{0.2f, 0, 0}, Forward};

    const auto hit = Physics::Raycast(ray, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    // The turned cube points an edge at the ray, at z = 5 - √2 for x = 0. Its face recedes at 45
    // degrees, so at x = 0.2 the surface lies 0.2 further on, at about 3.786.
    EXPECT_THAT(hit->point, LiesWithin(1e-5f, Vec3(0.2f, 0, 5.2f - std::sqrt(2.0f))));
    EXPECT_THAT(hit->normal, LiesWithin(1e-5f, Normalized(Right + Back)));
    // A ray that ends just short of the near block finds nothing, not even the block around its
    // origin.
    EXPECT_FALSE(Physics::Raycast(ray, hit->distance - 0.001f));

    const auto all = Physics::RaycastAll(ray, Infinity);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider, &far);
    EXPECT_FLOAT_EQ(all[1].distance, 8.5f);
}

TEST_F(PhysicsQuery, NearestRayHitIsTheFirstOfAllHitsThroughAPile) {
    for (int i = 0; i < 13; ++i) {
        const OrientedBox place = AnyBox(2.5f);
        Suitcase(place.center, place.rotation);
    }
    int hitCount = 0;
    for (int i = 0; i < 300; ++i) {
        // Bag centres lie at most about 4.33 from the middle and a bag reaches little more than
        // 1.1 from its own centre, so a ray starting 6 away begins outside the pile.
        const Vec3 origin = Normalized(Scatter(random, 1)) * 6.0f;
        const Ray ray{origin, Normalized(Scatter(random, 2) - origin)};
        const auto nearest = Physics::Raycast(ray, 12);
        const auto all = Physics::RaycastAll(ray, 12);
        ASSERT_EQ(nearest.has_value(), !all.empty());
        if (!nearest) continue;
        ++hitCount;
        EXPECT_EQ(nearest->distance, all[0].distance);
        // When two colliders share the smallest distance either may be the nearest, so the
        // collider is compared only without a tie.
        if (all.size() == 1 || all[1].distance > all[0].distance) {
            EXPECT_EQ(nearest->collider, all[0].collider);
        }
    }
    EXPECT_GT(hitCount, 150);
}

TEST_F(PhysicsQuery, BowlIsHollowAndAnswersAsOneCollider) {
    MeshCollider& bowl = Bowl();
    // The underside hovers at 0.1, below the rim's top at 0.4, so a bowl filled up to its rim
    // would be found here.
    const OrientedBox hovering{{0, 0.6f, 0}, Vec3(0.5f)};
    EXPECT_THAT(Physics::OverlapBox(hovering), IsEmpty());
    EXPECT_NEAR(Physics::Raycast({{1, 2, 1}, Down}, 10).value().distance, 2, 1e-5f);
    EXPECT_FALSE(Physics::Raycast({{BowlRadius + RimSize + 0.01f, 2, 0}, Down}, 10));

    const auto hits = Physics::BoxCastAll(hovering, Right, 10);
    ASSERT_EQ(hits.size(), 1u);
    // The rim rises at 45 degrees, so at the box's lower edge, 0.1 up, it stands at x = 4.1. The
    // box's side starts at 0.5, which leaves 3.6 to travel.
    EXPECT_NEAR(hits[0].distance, BowlRadius + 0.1f - 0.5f, 1e-4f);
    EXPECT_THAT(hits[0].normal, LiesWithin(1e-4f, Normalized(Left + Up)));

    for (const float x : {-3.0f, -0.5f, 0.0f, 1.7f, 3.5f}) {
        // Lowered by 0.11, the underside is 0.01 below the floor. The places span several of the
        // floor's triangles, yet one collider and one push straight up must come back.
        const OrientedBox sunk = Moved(hovering, {x, -0.11f, 0});
        EXPECT_THAT(Physics::OverlapBox(sunk), ElementsAre(&bowl));
        const Penetration out = Physics::Penetrate(sunk, bowl).value();
        EXPECT_THAT(out.direction * out.depth, LiesWithin(1e-5f, Up * 0.01f));
    }
}

TEST_F(PhysicsQuery, SeesEveryChangeWithoutAStep) {
    SceneObject& carrier = SceneObject::Create("Carrier");
    RigidBody& body = carrier.CreateChild("Body").Add<RigidBody>();
    SceneObject& part = body.Object().CreateChild("Part");
    BoxCollider& box = part.Add<BoxCollider>();
    const auto expectAt = [&](Vec3 point) {
        EXPECT_THAT(At(point), ElementsAre(&box));
        EXPECT_THAT(box.WorldBounds().center, LiesWithin(1e-4f, point));
    };
    expectAt({});
    // With the body passed along, its own collider is left out of the result.
    EXPECT_THAT(Physics::OverlapBox(box.WorldBox(), &body), IsEmpty());

    part.SetLocalPosition({3, 0, 0});
    expectAt({3, 0, 0});
    carrier.SetLocalScale(2);
    expectAt({6, 0, 0});
    // The quarter turn about y takes the offset (6, 0, 0) to (0, 0, -6), and the pose adds 5 in
    // height.
    carrier.SetPose({0, 5, 0}, Euler(0, 90, 0));
    expectAt({0, 5, -6});
    // The centre is given in the part's own space, so the carrier's scale of 2 makes the shift 4:
    // from height 5 to 9.
    box.SetCenter({0, 2, 0});
    expectAt({0, 9, -6});

    carrier.SetActive(false);
    EXPECT_THAT(At({0, 9, -6}), IsEmpty());
    carrier.SetActive(true);
    expectAt({0, 9, -6});
}

TEST_F(PhysicsQuery, ColliderBelongsToTheNearestBodyAboveIt) {
    SceneObject& outer = SceneObject::Create("Outer");
    SceneObject& inner = outer.CreateChild("Inner");
    BoxCollider& box = inner.CreateChild("Part").Add<BoxCollider>();
    EXPECT_EQ(box.Body(), nullptr);

    RigidBody& outerBody = outer.Add<RigidBody>();
    EXPECT_EQ(box.Body(), &outerBody);
    RigidBody& innerBody = inner.Add<RigidBody>();
    EXPECT_EQ(box.Body(), &innerBody);
    innerBody.Destroy();
    RunFrame();
    EXPECT_EQ(box.Body(), &outerBody);

    // Taking the part out of the tree first lets it outlive the outer object; its collider then
    // has no body but still answers queries.
    box.Object().SetParent(nullptr);
    outer.Destroy();
    RunFrame();
    EXPECT_EQ(box.Body(), nullptr);
    EXPECT_THAT(At({}), ElementsAre(&box));
    box.Destroy();
    RunFrame();
    EXPECT_THAT(At({}), IsEmpty());
    EXPECT_EQ(Physics::BodyCount(), 0);
}

} // namespace

} // namespace ostravel
