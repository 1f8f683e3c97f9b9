#include "engine/physics/world/BoxHullCollision.h"
#include "engine/physics/world/BulletMath.h"
#include "engine/physics/world/HullPieceShape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>
#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <random>

namespace ostravel {
namespace {

constexpr float Margin = 0.001f;   // as the game gives its pieces
constexpr float Threshold = 0.02f; // the manifolds' contact breaking threshold, as the game's colliders give it
constexpr float FaceBias = 6e-4f;  // by which a face may be taken over a way out that is a little shorter

/// A contact as the box sees it: the normal points from the hull toward the box.
struct Touch {
    btVector3 normal;
    btVector3 onHull;
    float distance;
    btVector3 OnBox() const { return onHull + normal * distance; }
};

/// A piece of the bowl's floor: a thirteen-sided slab whose top is at height 0.
ConvexHull FloorHull() {
    std::vector<Vec3> corners;
    for (int i = 0; i < 13; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / 13;
        for (const float height : {0.0f, -0.5f}) corners.emplace_back(2 * std::cos(angle), height, 2 * std::sin(angle));
    }
    return ConvexHull(corners);
}

/// A piece of the bowl's wall: a face rising 40° outward along x, filled 0.5 straight down behind it, as the bowl's
/// pieces are.
ConvexHull WallHull() {
    const float run = 0.6f, rise = run * std::tan(Radians(40.0f));
    std::vector<Vec3> corners;
    for (const float depth : {0.0f, -0.5f})
        for (const float z : {-0.7f, 0.7f}) {
            corners.emplace_back(0, depth, z);
            corners.emplace_back(run, rise + depth, z);
        }
    return ConvexHull(corners);
}

/// A bag's box, whose edges are as sharp as the game's.
btBoxShape Box(btVector3 halfExtents) {
    btBoxShape box(halfExtents);
    box.setMargin(Margin);
    return box;
}

/// A box and a hull piece held against each other through the dispatcher, and through Bullet's own search.
class BoxAgainstHull : public testing::Test {
protected:
    BoxAgainstHull() {
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE, &boxHulls);
        dispatcher.registerCollisionCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &hullBoxes);
    }

    static std::unique_ptr<HullPieceShape> Piece(const ConvexHull& hull) {
        auto piece = std::make_unique<HullPieceShape>(hull, hull.Envelope().center);
        piece->setMargin(Margin);
        return piece;
    }
    static btTransform PlaceOf(const ConvexHull& hull) {
        return btTransform(btQuaternion::getIdentity(), ToBullet(hull.Envelope().center));
    }

    /// What one call of a fresh algorithm reports, turned to the box's point of view whatever the order.
    std::vector<Touch> Contacts(const btBoxShape& box, const btTransform& boxPlace, const HullPieceShape& hull,
                                const btTransform& hullPlace, bool hullFirst = false) {
        btCollisionObject boxBody, hullBody;
        boxBody.setCollisionShape(const_cast<btBoxShape*>(&box));
        boxBody.setWorldTransform(boxPlace);
        hullBody.setCollisionShape(const_cast<HullPieceShape*>(&hull));
        hullBody.setWorldTransform(hullPlace);
        const btCollisionObjectWrapper boxSide(nullptr, &box, &boxBody, boxPlace, -1, -1);
        const btCollisionObjectWrapper hullSide(nullptr, &hull, &hullBody, hullPlace, -1, -1);
        const btCollisionObjectWrapper* first = hullFirst ? &hullSide : &boxSide;
        const btCollisionObjectWrapper* second = hullFirst ? &boxSide : &hullSide;

        btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(first, second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        btManifoldArray manifolds;
        algorithm->getAllContactManifolds(manifolds);
        manifolds[0]->setContactBreakingThreshold(Threshold);
        btManifoldResult result(first, second);
        algorithm->processCollision(first, second, btDispatcherInfo(), &result);

        std::vector<Touch> touches;
        const btPersistentManifold& manifold = *manifolds[0];
        const bool boxIsA = manifold.getBody0() == &boxBody;
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            if (boxIsA)
                touches.push_back({point.m_normalWorldOnB, point.m_positionWorldOnB, point.getDistance()});
            else
                touches.push_back({-point.m_normalWorldOnB, point.m_positionWorldOnA, point.getDistance()});
        }
        algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(algorithm);
        return touches;
    }

    /// The deepest point that Bullet's search for convex pairs finds, with its depth solver for overlaps.
    static std::optional<Touch> Bullets(const btBoxShape& box, const btTransform& boxPlace, const HullPieceShape& hull,
                                        const btTransform& hullPlace) {
        struct Closest final : btDiscreteCollisionDetectorInterface::Result {
            void setShapeIdentifiersA(int, int) override {}
            void setShapeIdentifiersB(int, int) override {}
            void addContactPoint(const btVector3& normal, const btVector3& point, btScalar depth) override {
                found = Touch{normal, point, depth};
            }
            std::optional<Touch> found;
        } closest;
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depths;
        btGjkPairDetector detector(&box, &hull, &simplex, &depths);
        btDiscreteCollisionDetectorInterface::ClosestPointInput input;
        input.m_transformA = boxPlace;
        input.m_transformB = hullPlace;
        detector.getClosestPoints(input, closest, nullptr);
        return closest.found;
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    BoxHullCollision::CreateFunc boxHulls{configuration, false}, hullBoxes{configuration, true};
};

btTransform Place(btVector3 at, btQuaternion turn = btQuaternion::getIdentity()) {
    return btTransform(turn, at);
}

MATCHER_P2(Near, tolerance, expected, "") {
    *result_listener << "is (" << arg.x() << ", " << arg.y() << ", " << arg.z() << ")";
    return (arg - expected).length() <= tolerance;
}

TEST_F(BoxAgainstHull, BoxLyingFlatOnTheFloorTouchesAtItsFourCornersAtItsDepth) {
    const ConvexHull floor = FloorHull();
    const auto piece = Piece(floor);
    const btBoxShape box = Box(btVector3(0.3f, 0.1f, 0.2f));
    const float depth = 0.004f;
    const btQuaternion turn(btVector3(0, 1, 0), 0.4f);
    const auto touches = Contacts(box, Place({0.5f, 0.1f + Margin - depth, -0.3f}, turn), *piece, PlaceOf(floor));
    ASSERT_EQ(touches.size(), 4u);
    for (const Touch& touch : touches) {
        EXPECT_NEAR(touch.distance, -depth, 1e-5f);
        EXPECT_THAT(touch.normal, Near(1e-5f, btVector3(0, 1, 0)));
        EXPECT_NEAR(touch.onHull.y(), Margin, 1e-5f);
    }
    // The points are the box's bottom corners, one each.
    for (const btVector3 corner :
         {btVector3(0.3f, 0, 0.2f), btVector3(-0.3f, 0, 0.2f), btVector3(0.3f, 0, -0.2f), btVector3(-0.3f, 0, -0.2f)}) {
        const btVector3 expected = btVector3(0.5f, Margin - depth, -0.3f) + quatRotate(turn, corner);
        EXPECT_EQ(
            std::ranges::count_if(touches, [&](const Touch& t) { return (t.OnBox() - expected).length() < 1e-4f; }), 1);
    }
}

btScalar Reach(const btBoxShape& box, const btQuaternion& turn, const btVector3& axis) {
    const btVector3 local = quatRotate(turn.inverse(), axis);
    return local.absolute().dot(box.getHalfExtentsWithMargin());
}

// Tipped over, a box meets the floor along its lowest edge or at its lowest corner, and only there.
TEST_F(BoxAgainstHull, TippedBoxTouchesTheFloorWithItsLowestEdgeOrCorner) {
    struct Case {
        btQuaternion turn;
        std::size_t points;
    };
    const Case cases[] = {{btQuaternion(btVector3(0, 0, 1), 0.5f), 2},
                          {btQuaternion(btVector3(1, 0, 0), -0.3f), 2},
                          {btQuaternion(btVector3(1, 0, 1).normalized(), 0.6f), 1},
                          {btQuaternion(btVector3(-0.3f, 1, 0.8f).normalized(), 2.1f), 1}};
    const ConvexHull floor = FloorHull();
    const auto piece = Piece(floor);
    const btBoxShape box = Box(btVector3(0.25f, 0.15f, 0.2f));
    const float depth = 0.003f;
    for (const Case& c : cases) {
        const btVector3 at(-0.4f, Reach(box, c.turn, {0, 1, 0}) + Margin - depth, 0.2f);
        const auto touches = Contacts(box, Place(at, c.turn), *piece, PlaceOf(floor));
        ASSERT_EQ(touches.size(), c.points) << c.turn.getAngle();
        for (const Touch& touch : touches) {
            EXPECT_NEAR(touch.distance, -depth, 1e-5f);
            EXPECT_THAT(touch.normal, Near(1e-5f, btVector3(0, 1, 0)));
            EXPECT_NEAR(touch.OnBox().y(), Margin - depth, 1e-5f);
        }
    }
}

// A box set down on the sloping wall lies on the slope, not on the floor under it; lifted off it, within the threshold
// it keeps its points at their distance, beyond it it has none.
TEST_F(BoxAgainstHull, BoxOnTheSlopeTouchesAlongTheSlopeUntilItIsLiftedBeyondTheThreshold) {
    const ConvexHull wall = WallHull();
    const auto piece = Piece(wall);
    const btBoxShape box = Box(btVector3(0.2f, 0.08f, 0.3f));
    const btVector3 up(-std::sin(Radians(40.0f)), std::cos(Radians(40.0f)), 0);
    const btQuaternion turn(btVector3(0, 0, 1), Radians(40.0f));
    const btVector3 middle(0.3f, 0.3f * std::tan(Radians(40.0f)), 0.1f);
    for (const float gap : {-0.006f, 0.0f, 0.012f, Threshold + 0.004f}) {
        const auto touches = Contacts(box, Place(middle + up * (0.08f + Margin + gap), turn), *piece, PlaceOf(wall));
        ASSERT_EQ(touches.size(), gap <= Threshold ? 4u : 0u) << gap;
        for (const Touch& touch : touches) {
            EXPECT_NEAR(touch.distance, gap, 1e-5f);
            EXPECT_THAT(touch.normal, Near(1e-5f, up));
        }
    }
}

// Whichever way round the dispatcher hands over the pair, the same contacts come out, seen from the other side.
TEST_F(BoxAgainstHull, EitherOrderGivesTheSameContactsFromTheOtherSide) {
    const ConvexHull wall = WallHull();
    const auto piece = Piece(wall);
    const btBoxShape box = Box(btVector3(0.2f, 0.1f, 0.15f));
    // Where the box's furthest point along -way lies `depth` inside the target.
    const auto pressed = [&](const btQuaternion& turn, const btVector3& target, const btVector3& way) {
        const btVector3 lowest = quatRotate(turn, box.localGetSupportingVertex(quatRotate(turn.inverse(), -way)));
        return Place(target - way * 0.004f - lowest, turn);
    };
    const btTransform places[] = {
        pressed(btQuaternion(btVector3(0.2f, 0.5f, 1).normalized(), 0.9f), {0.3f, 0.25f, 0}, // a corner in the slope
                btVector3(-std::sin(Radians(40.0f)), std::cos(Radians(40.0f)), 0)),
        pressed(btQuaternion(btVector3(1, 0, 0.3f).normalized(), 0.8f), {0.6f, 0.5f, 0.2f}, // an edge on the ridge
                btVector3(0.5f, 1, 0).normalized()),
        pressed(btQuaternion(btVector3(0, 1, 0), 0.3f), {0.3f, 0.1f, 0.7f}, {0, 0, 1}), // a face against the end
    };
    for (const btTransform& place : places) {
        const auto forward = Contacts(box, place, *piece, PlaceOf(wall), false);
        const auto backward = Contacts(box, place, *piece, PlaceOf(wall), true);
        ASSERT_FALSE(forward.empty()) << place.getOrigin().x();
        ASSERT_EQ(forward.size(), backward.size());
        for (std::size_t i = 0; i < forward.size(); ++i) {
            EXPECT_THAT(backward[i].normal, Near(1e-6f, forward[i].normal));
            EXPECT_THAT(backward[i].onHull, Near(1e-5f, forward[i].onHull));
            EXPECT_NEAR(backward[i].distance, forward[i].distance, 1e-6f);
        }
    }
}

// A box whose deepest corner lies under the floor's rim, beyond the top face's side: clipped to that face it keeps no
// point, and the next way out, which is as short, gives the contact.
TEST_F(BoxAgainstHull, BoxUnderTheRimGetsItsContactFromTheNextWayOut) {
    const ConvexHull floor = FloorHull();
    const auto piece = Piece(floor);
    const btBoxShape box = Box(btVector3(0.259677f, 0.244758f, 0.104563f));
    const btTransform place = Place({-2.16751f, -0.72471f, 0.587396f},
                                    btQuaternion(0.125073f, 0.119084f, -0.000844758f, 0.984975f).normalized());
    const std::optional<Touch> bullets = Bullets(box, place, *piece, PlaceOf(floor));
    ASSERT_TRUE(bullets && bullets->distance < 0);
    const auto touches = Contacts(box, place, *piece, PlaceOf(floor));
    ASSERT_FALSE(touches.empty());
    EXPECT_NEAR(std::ranges::min_element(touches, {}, &Touch::distance)->distance, bullets->distance, 1.5e-3f);
}

// Against Bullet's own search, which is slow but exact, over boxes of every size and turn held against the pieces from
// all sides: the deepest point agrees with its depth, lies at that depth along its own normal, and a face's normal is
// Bullet's unless another way out is as short.
TEST_F(BoxAgainstHull, DeepestContactAgreesWithBulletsSearchFromAnySide) {
    const ConvexHull hulls[] = {FloorHull(), WallHull()};
    // Drawn straight from the engine, whose numbers every library makes alike, unlike its distributions.
    std::mt19937 random(11);
    const auto uniform = [&](float low, float high) {
        return low + (high - low) * static_cast<float>(static_cast<double>(random()) / 4294967296.0);
    };
    const auto unit = [&] {
        for (;;) {
            const btVector3 v(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1));
            if (v.length2() > 0.01f && v.length2() <= 1) return v.normalized();
        }
    };
    int overlaps = 0, faces = 0, edges = 0;
    for (const ConvexHull& hull : hulls) {
        const auto piece = Piece(hull);
        const btTransform hullPlace = PlaceOf(hull);
        const auto separation = [&](const btBoxShape& box, const btTransform& boxPlace, const btVector3& normal) {
            const btVector3 onBox = boxPlace(box.localGetSupportingVertex(-normal * boxPlace.getBasis()));
            const btVector3 onHull = hullPlace(piece->localGetSupportingVertex(normal * hullPlace.getBasis()));
            return normal.dot(onBox - onHull);
        };
        for (int i = 0; i < 4000; ++i) {
            const btBoxShape box = Box(btVector3(uniform(0.03f, 0.35f), uniform(0.03f, 0.35f), uniform(0.03f, 0.35f)));
            const btQuaternion turn(unit(), uniform(0, 2 * Pi));
            const btVector3 way = unit();
            const btVector3 reach = hullPlace(piece->localGetSupportingVertex(way * hullPlace.getBasis()));
            const btTransform boxPlace = Place(reach + way * (Reach(box, turn, way) + uniform(-0.05f, 0.005f)), turn);
            const std::optional<Touch> bullets = Bullets(box, boxPlace, *piece, hullPlace);
            if (!bullets || bullets->distance >= 0) continue;
            ++overlaps;
            const auto touches = Contacts(box, boxPlace, *piece, hullPlace);
            ASSERT_FALSE(touches.empty()) << i;
            const Touch& deepest = *std::ranges::min_element(touches, {}, &Touch::distance);
            // Bullet's search rounds the box's corners by its margin, and stops up to about 1e-3 short along its own
            // normal, so ours may be deeper than its answer but not shallower; no way out that it finds is shorter than
            // ours, and ours is as deep as the overlap along our own normal.
            EXPECT_LE(deepest.distance, bullets->distance + 1.5e-3f) << i;
            EXPECT_GE(deepest.distance, separation(box, boxPlace, bullets->normal) - FaceBias) << i;
            EXPECT_NEAR(separation(box, boxPlace, deepest.normal), deepest.distance, FaceBias) << i;

            const auto along = [&](const btVector3& axis) { return std::abs(axis.dot(deepest.normal)) > 1 - 1e-5f; };
            bool onFace = std::ranges::any_of(piece->Faces(), [&](const auto& f) { return along(f.normal); });
            for (int axis = 0; axis < 3; ++axis) onFace |= along(boxPlace.getBasis().getColumn(axis));
            ++(onFace ? faces : edges);
        }
    }
    EXPECT_GT(overlaps, 1500);
    EXPECT_GT(faces, 500);
    EXPECT_GT(edges, 50);
}

} // namespace
} // namespace ostravel
