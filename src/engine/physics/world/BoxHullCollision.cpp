#include "engine/physics/world/BoxHullCollision.h"

#include "engine/physics/world/HullPieceShape.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace ostravel {
namespace {

constexpr btScalar LeastSine = 1e-3f; // edges more parallel than this make an axis that the faces' axes stand in for
// World units by which an axis must beat a face of the hull to be taken instead, so that a resting box keeps the same
// contacts from step to step rather than flickering between two nearly as good.
constexpr btScalar FaceBias = 5e-4f;
constexpr std::size_t MostPoints = 4; // as many as a manifold holds
constexpr btScalar EdgeTie = 1e-3f;   // world units within which two edges of a run reach as far toward the box

/// A point of contact, in the world.
struct Contact {
    btVector3 normal;  // from the hull toward the box
    btVector3 onHull;  // the box's point lies `distance` along the normal from here
    btScalar distance; // negative for an overlap

    btVector3 OnBox() const { return onHull + normal * distance; }
};

/// What a call needs, kept from call to call so that none allocates. Calls on one thread never run inside one another.
struct Scratch {
    std::vector<btScalar> x, y, z; // the hull's corners in the box's frame
    std::vector<btVector3> loop, clipped;
    std::vector<Contact> contacts;
    std::vector<Contact> kept; // the best try so far
};

Scratch& Shared() {
    thread_local Scratch scratch;
    return scratch;
}

/// A direction that may part the two, with how far it parts them: negative for an overlap.
struct Axis {
    enum Kind { HullFace, BoxFace, Edges };

    Kind kind = HullFace;
    btScalar separation = -BT_LARGE_FLOAT;
    btVector3 normal{0, 0, 0}; // in the box's frame, from the hull toward the box
    int index = -1;            // of the hull's face, the box's axis or the hull's run of edges
    int boxAxis = -1;          // along which the box's edge runs
};

/// Keeps the part of the loop where `normal · p ≤ offset`.
void ClipLoop(const std::vector<btVector3>& loop, const btVector3& normal, btScalar offset,
              std::vector<btVector3>& kept) {
    kept.clear();
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const btVector3& from = loop[i];
        const btVector3& to = loop[(i + 1) % loop.size()];
        const btScalar fromOut = normal.dot(from) - offset;
        const btScalar toOut = normal.dot(to) - offset;
        if (fromOut <= 0) kept.push_back(from);
        if ((fromOut < 0 && toOut > 0) || (fromOut > 0 && toOut < 0))
            kept.push_back(from + (to - from) * (fromOut / (fromOut - toOut)));
    }
}

btScalar SquaredDistance(const btVector3& point, const HullPieceShape::Edge& edge) {
    const btVector3 along = edge.to - edge.from;
    const btScalar share = btClamped((point - edge.from).dot(along) / along.length2(), btScalar(0), btScalar(1));
    return point.distance2(edge.from + along * share);
}

/// The points of two segments that lie closest together; the first is the box's edge, which is never a point.
std::pair<btVector3, btVector3> ClosestPoints(const btVector3& start1, const btVector3& end1, const btVector3& start2,
                                              const btVector3& end2) {
    const btVector3 along1 = end1 - start1, along2 = end2 - start2, apart = start1 - start2;
    const btScalar length1 = along1.length2(), length2 = along2.length2(), across = along1.dot(along2);
    const btScalar c = along1.dot(apart), f = along2.dot(apart);
    const btScalar determinant = length1 * length2 - across * across;
    btScalar s = determinant > 0 ? btClamped((across * f - c * length2) / determinant, btScalar(0), btScalar(1)) : 0;
    btScalar t = length2 > 0 ? (across * s + f) / length2 : 0;
    if (t < 0) {
        t = 0;
        s = btClamped(-c / length1, btScalar(0), btScalar(1));
    } else if (t > 1) {
        t = 1;
        s = btClamped((across - c) / length1, btScalar(0), btScalar(1));
    }
    return {start1 + along1 * s, start2 + along2 * t};
}

/// One call's work, in the box's frame, where the box reaches from -half to half. The hull is its corners grown by its
/// margin all round.
class Meeting {
public:
    Meeting(const btBoxShape& box, const btTransform& boxWorld, const HullPieceShape& hull,
            const btTransform& hullWorld, btScalar threshold)
        : hull(hull), boxWorld(boxWorld), hullWorld(hullWorld), toBox(boxWorld.inverseTimes(hullWorld)),
          fromBox(toBox.inverse()), half(box.getHalfExtentsWithMargin()), margin(hull.getMargin()),
          threshold(threshold), scratch(Shared()) {}

    /// The contacts, in the scratch's list; none when the two lie further apart than the threshold.
    const std::vector<Contact>& Touch() {
        scratch.contacts.clear();
        scratch.kept.clear();
        if (!FindAxis()) return scratch.contacts;
        // The axis taken is the best but for the bias. A face's contact that misses its deepest point, which lies past
        // the face's edge, was a near miss for an edge or the other shape's face, so the next best axis gets a try.
        // What each try is held against is the shortest way out, which the best axis shows.
        std::array<const Axis*, 3> tries{chosen};
        std::size_t count = 1;
        for (const Axis* axis : {&hullFace, &boxFace, &edges})
            if (axis != chosen) tries[count++] = axis;
        if (tries[2]->separation > tries[1]->separation) std::swap(tries[1], tries[2]);
        const btScalar shortest = std::max({hullFace.separation, boxFace.separation, edges.separation});
        btScalar leastMiss = BT_LARGE_FLOAT;
        for (const Axis* axis : tries) {
            if (axis->index < 0) continue;
            scratch.contacts.clear();
            Generate(*axis);
            const btScalar miss = btFabs(Deepest() - shortest);
            if (miss < leastMiss) {
                leastMiss = miss;
                std::swap(scratch.contacts, scratch.kept);
            }
            if (miss <= FaceBias) break;
        }
        std::swap(scratch.contacts, scratch.kept);
        Reduce();
        return scratch.contacts;
    }

private:
    btScalar Reach(const btVector3& axis) const {
        return btFabs(axis.x()) * half.x() + btFabs(axis.y()) * half.y() + btFabs(axis.z()) * half.z();
    }

    /// The least and the most of the hull's corners along the axis, in the box's frame, before the margin.
    std::pair<btScalar, btScalar> Extent(const btVector3& axis) const {
        const btScalar ax = axis.x(), ay = axis.y(), az = axis.z();
        const btScalar *x = scratch.x.data(), *y = scratch.y.data(), *z = scratch.z.data();
        btScalar low = BT_LARGE_FLOAT, high = -BT_LARGE_FLOAT;
        for (std::size_t i = 0, count = scratch.x.size(); i < count; ++i) {
            const btScalar along = ax * x[i] + ay * y[i] + az * z[i];
            low = std::min(low, along);
            high = std::max(high, along);
        }
        return {low, high};
    }

    /// Takes whichever way out of the box the axis offers that is shorter. False if it parts them beyond the threshold.
    bool Consider(Axis& kept, Axis::Kind kind, const btVector3& axis, int index, int boxAxis = -1) {
        const auto [low, high] = Extent(axis);
        const btScalar reach = Reach(axis);
        const btScalar above = -reach - (high + margin); // with the box on the axis's side of the hull
        const btScalar below = (low - margin) - reach;
        const btScalar separation = std::max(above, below);
        if (separation > kept.separation) kept = {kind, separation, above >= below ? axis : -axis, index, boxAxis};
        return separation <= threshold;
    }

    bool FindAxis() {
        const btMatrix3x3& turn = toBox.getBasis();
        const btVector3& shift = toBox.getOrigin();
        const auto faces = hull.Faces();
        for (std::size_t f = 0; f < faces.size(); ++f) {
            const btVector3 normal = turn * faces[f].normal;
            const btScalar separation = -Reach(normal) - (faces[f].offset + margin + normal.dot(shift));
            if (separation > threshold) return false;
            if (separation > hullFace.separation) hullFace = {Axis::HullFace, separation, normal, static_cast<int>(f)};
        }

        const int count = hull.getNumPoints();
        scratch.x.resize(static_cast<std::size_t>(count));
        scratch.y.resize(static_cast<std::size_t>(count));
        scratch.z.resize(static_cast<std::size_t>(count));
        const btVector3* corners = hull.getUnscaledPoints();
        for (int i = 0; i < count; ++i) {
            const btVector3 corner = toBox(corners[i]);
            scratch.x[static_cast<std::size_t>(i)] = corner.x();
            scratch.y[static_cast<std::size_t>(i)] = corner.y();
            scratch.z[static_cast<std::size_t>(i)] = corner.z();
        }

        for (int i = 0; i < 3; ++i) {
            btVector3 axis(0, 0, 0);
            axis[i] = 1;
            if (!Consider(boxFace, Axis::BoxFace, axis, i)) return false;
        }

        // An edge of the hull can only part the two, or hold the contact, if it passes within the overlap that the
        // faces allow, or within the threshold, of the box. Most runs of edges on a wide piece pass nowhere near it.
        const btScalar byFaces = std::max(hullFace.separation, boxFace.separation);
        const btScalar within = half.length() + std::max(threshold, -byFaces) + margin;
        const btVector3 middle = fromBox.getOrigin(); // the box's, in the hull's frame
        const auto passesNear = [&](const HullPieceShape::Edge& edge) {
            return SquaredDistance(middle, edge) <= within * within;
        };
        const auto runs = hull.EdgeRuns();
        for (std::size_t r = 0; r < runs.size(); ++r) {
            if (std::ranges::none_of(hull.Edges(runs[r]), passesNear)) continue;
            const btVector3 direction = turn * runs[r].direction;
            for (int i = 0; i < 3; ++i) {
                btVector3 boxEdge(0, 0, 0);
                boxEdge[i] = 1;
                const btVector3 axis = boxEdge.cross(direction);
                const btScalar length = axis.length();
                if (length < LeastSine) continue;
                if (!Consider(edges, Axis::Edges, axis / length, static_cast<int>(r), i)) return false;
            }
        }

        chosen = &hullFace;
        if (boxFace.separation > chosen->separation + FaceBias) chosen = &boxFace;
        if (edges.separation > chosen->separation + FaceBias) chosen = &edges;
        return true;
    }

    void Generate(const Axis& axis) {
        switch (axis.kind) {
        case Axis::HullFace: ClipOntoHullFace(axis); break;
        case Axis::BoxFace: ClipOntoBoxFace(axis); break;
        case Axis::Edges: TouchEdges(axis); break;
        }
    }

    btScalar Deepest() const {
        btScalar deepest = BT_LARGE_FLOAT;
        for (const Contact& contact : scratch.contacts) deepest = std::min(deepest, contact.distance);
        return deepest;
    }

    /// Keeps at most four points, the deepest and those that span the most around it, no two of them nearer than the
    /// threshold: the manifold would take a nearer one for the same point and drop the other.
    void Reduce() {
        auto& contacts = scratch.contacts;
        if (contacts.size() < 2) return;
        std::ranges::sort(contacts, {}, &Contact::distance);
        std::size_t kept = 1;
        for (std::size_t i = 1; i < contacts.size(); ++i) {
            // The manifold matches points on either shape, whichever it holds first.
            const auto near = [&](const Contact& other) {
                return other.onHull.distance2(contacts[i].onHull) < threshold * threshold ||
                       other.OnBox().distance2(contacts[i].OnBox()) < threshold * threshold;
            };
            if (std::none_of(contacts.begin(), contacts.begin() + static_cast<std::ptrdiff_t>(kept), near))
                contacts[kept++] = contacts[i];
        }
        contacts.resize(kept);
        if (kept <= MostPoints) return;

        const btVector3 deepest = contacts[0].onHull;
        const auto take = [&](std::size_t place, auto score) {
            std::size_t best = place;
            for (std::size_t i = place + 1; i < contacts.size(); ++i)
                if (score(contacts[i].onHull) > score(contacts[best].onHull)) best = i;
            std::swap(contacts[place], contacts[best]);
        };
        take(1, [&](const btVector3& p) { return p.distance2(deepest); });
        const btVector3 along = contacts[1].onHull - deepest;
        take(2, [&](const btVector3& p) { return along.cross(p - deepest).length2(); });
        const btVector3 side = along.cross(contacts[2].onHull - deepest);
        take(3, [&](const btVector3& p) { return -side.dot(along.cross(p - deepest)); });
        contacts.resize(MostPoints);
    }

    void Add(const btVector3& normal, const btVector3& onHull, btScalar distance) {
        if (distance <= threshold) scratch.contacts.push_back({normal, onHull, distance});
    }

    /// The box's face that most opposes the hull's, clipped to the hull's face. Worked in the hull's frame.
    void ClipOntoHullFace(const Axis& axis) {
        const HullPieceShape::Face& face = hull.Faces()[static_cast<std::size_t>(axis.index)];
        const int i = axis.normal.closestAxis(), j = (i + 1) % 3, k = (i + 2) % 3;
        auto& loop = scratch.loop;
        loop.clear();
        for (const auto& [alongJ, alongK] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
            btVector3 corner;
            corner[i] = axis.normal[i] > 0 ? -half[i] : half[i];
            corner[j] = static_cast<btScalar>(alongJ) * half[j];
            corner[k] = static_cast<btScalar>(alongK) * half[k];
            loop.push_back(fromBox(corner));
        }
        for (const HullPieceShape::Plane& side : hull.SidePlanes(face)) {
            ClipLoop(loop, side.normal, side.offset + margin, scratch.clipped);
            std::swap(loop, scratch.clipped);
        }
        const btVector3 normal = hullWorld.getBasis() * face.normal;
        for (const btVector3& corner : loop) {
            const btScalar distance = face.normal.dot(corner) - (face.offset + margin);
            Add(normal, hullWorld(corner - face.normal * distance), distance);
        }
    }

    /// The hull's face that most opposes the box's, clipped to the box's face.
    void ClipOntoBoxFace(const Axis& axis) {
        const int i = axis.index, j = (i + 1) % 3, k = (i + 2) % 3;
        const btScalar way = axis.normal[i];
        const btMatrix3x3& turn = toBox.getBasis();
        const auto faces = hull.Faces();
        const auto facing = [&](const HullPieceShape::Face& face) { return way * turn.getRow(i).dot(face.normal); };
        const HullPieceShape::Face& face = *std::ranges::max_element(faces, {}, facing);
        auto& loop = scratch.loop;
        loop.clear();
        for (const btVector3& corner : hull.Loop(face)) loop.push_back(toBox(corner));
        for (const int side : {j, k}) {
            for (const btScalar outward : {btScalar(1), btScalar(-1)}) {
                btVector3 normal(0, 0, 0);
                normal[side] = outward;
                ClipLoop(loop, normal, half[side], scratch.clipped);
                std::swap(loop, scratch.clipped);
            }
        }
        const btVector3 normal = boxWorld.getBasis() * axis.normal;
        for (const btVector3& corner : loop)
            Add(normal, boxWorld(corner + axis.normal * margin), -half[i] - way * corner[i] - margin);
    }

    /// The box's edge and the hull's that lie furthest toward each other, where they pass closest. Where the normal
    /// runs along a face of either, that face has two such edges, and the one nearer the other's edge is taken.
    void TouchEdges(const Axis& axis) {
        const btVector3& normal = axis.normal;
        const btVector3 toward = fromBox.getBasis() * normal;
        const auto run = hull.Edges(hull.EdgeRuns()[static_cast<std::size_t>(axis.index)]);
        const auto reach = [&](const HullPieceShape::Edge& edge) { return toward.dot(edge.from + edge.to); };
        const btScalar furthest = reach(*std::ranges::max_element(run, {}, reach));

        const int i = axis.boxAxis;
        const auto boxEdge = [&](const btVector3& near) {
            btVector3 start;
            for (int a = 0; a < 3; ++a) {
                const btScalar way = btFabs(normal[a]) > LeastSine ? -normal[a] : near[a];
                start[a] = way > 0 ? half[a] : -half[a];
            }
            btVector3 end = start;
            start[i] = -half[i];
            end[i] = half[i];
            return std::pair{start, end};
        };
        const HullPieceShape::Edge* hullEdge = nullptr;
        btScalar nearest = BT_LARGE_FLOAT;
        for (const HullPieceShape::Edge& edge : run) {
            if (reach(edge) < furthest - 2 * EdgeTie) continue;
            const btVector3 middle = toBox((edge.from + edge.to) / 2);
            const auto [start, end] = boxEdge(middle);
            const btScalar apart = middle.distance2((start + end) / 2);
            if (apart < nearest) {
                nearest = apart;
                hullEdge = &edge;
            }
        }
        const btVector3 from = toBox(hullEdge->from), to = toBox(hullEdge->to);
        const auto [start, end] = boxEdge((from + to) / 2);
        const auto [onBox, onHull] = ClosestPoints(start, end, from, to);
        const btScalar distance = normal.dot(onBox - onHull) - margin;
        Add(boxWorld.getBasis() * normal, boxWorld(onBox - normal * distance), distance);
    }

    const HullPieceShape& hull;
    const btTransform& boxWorld;
    const btTransform& hullWorld;
    const btTransform toBox; // from the hull's frame to the box's
    const btTransform fromBox;
    const btVector3 half;
    const btScalar margin;
    const btScalar threshold;
    Scratch& scratch;
    Axis hullFace, boxFace, edges;
    const Axis* chosen = nullptr;
};

const HullPieceShape* FacedHull(const btCollisionObjectWrapper& wrapper) {
    const auto* hull = dynamic_cast<const HullPieceShape*>(wrapper.getCollisionShape());
    return hull && !hull->Faces().empty() ? hull : nullptr;
}

} // namespace

BoxHullCollision::CreateFunc::CreateFunc(btCollisionConfiguration& configuration, bool hullFirst)
    : fallback(hullFirst
                   ? configuration.getCollisionAlgorithmCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE)
                   : configuration.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE)) {
    m_swapped = hullFirst;
}

btCollisionAlgorithm* BoxHullCollision::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                             const btCollisionObjectWrapper* first,
                                                                             const btCollisionObjectWrapper* second) {
    if (!FacedHull(m_swapped ? *first : *second)) return fallback->CreateCollisionAlgorithm(info, first, second);
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BoxHullCollision));
    return new (memory) BoxHullCollision(info, first, second, m_swapped);
}

BoxHullCollision::BoxHullCollision(const btCollisionAlgorithmConstructionInfo& info,
                                   const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                                   bool hullFirst)
    : btActivatingCollisionAlgorithm(info, first, second), manifold(info.m_manifold), hullFirst(hullFirst) {
    if (!manifold && m_dispatcher->needsCollision(first->getCollisionObject(), second->getCollisionObject())) {
        manifold = m_dispatcher->getNewManifold(first->getCollisionObject(), second->getCollisionObject());
        ownsManifold = true;
    }
}

BoxHullCollision::~BoxHullCollision() {
    if (ownsManifold && manifold) m_dispatcher->releaseManifold(manifold);
}

void BoxHullCollision::processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                                        const btDispatcherInfo&, btManifoldResult* result) {
    if (!manifold) return;
    result->setPersistentManifold(manifold);
    const btCollisionObjectWrapper& box = hullFirst ? *second : *first;
    const btCollisionObjectWrapper& hull = hullFirst ? *first : *second;
    Meeting meeting(*static_cast<const btBoxShape*>(box.getCollisionShape()), box.getWorldTransform(),
                    *static_cast<const HullPieceShape*>(hull.getCollisionShape()), hull.getWorldTransform(),
                    manifold->getContactBreakingThreshold());
    // Bullet wants the normal on the second shape, pointing toward the first, and the point on the second.
    // The deepest goes last, so that it is the one kept should the manifold take another for the same point.
    const std::vector<Contact>& contacts = meeting.Touch();
    for (auto contact = contacts.rbegin(); contact != contacts.rend(); ++contact) {
        if (hullFirst)
            result->addContactPoint(-contact->normal, contact->OnBox(), contact->distance);
        else
            result->addContactPoint(contact->normal, contact->onHull, contact->distance);
    }
    if (ownsManifold) result->refreshContactPoints();
}

void BoxHullCollision::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold && ownsManifold) manifolds.push_back(manifold);
}

} // namespace ostravel
