/*
 * Checks which scene nodes a ray or a screen point picks, and in what order. Many tests use a
 * fixture with two equal floors of rooms, one above the other, and add markers as flat plates at
 * known heights; the ray visits the tree and collects hits, which pickDown() turns into a list of
 * nodes. A brute-force search over the triangles of the same scene is the reference for random
 * rays. Further tests cover the single-triangle test, the overlay pick and the finders that search
 * the tree by type or key.
 */
#include <optional>
#include <random>

#include "database/data/areas/QJExtent.h"
#include "database/data/areas/QJModel.h"
#include "database/data/points/QJExternalModel.h"
#include "database/data/points/QJFacility.h"
#include "database/data/points/QJPolygonLabel.h"
#include "features/areas/QJModelNode.h"
#include "scene/picking/QJHUDIntersector.h"
#include "scene/picking/QJLineSegmentIntersector.h"
#include "scene/picking/QJNodeFinders.h"
#include "support/MapBuilder.h"
#include "support/MapScene.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A node of any type that offers one level triangle, at a height, around x = y = 5000.
class Plate : public QJNode {
public:
    Plate(QJNodeType type, float z, QJData* data = nullptr) : QJNode(data), z_(z) {
        type_ = type;
        boundingBox_ = BoundingBox(0, 0, z, 20000, 20000, z);
    }

    using QJNode::apply;
    using QJNode::pickable_;
    void apply(QJTriangleFunctor* functor) override {
        functor->intersectFunc(this, {0, 0, z_}, {20000, 0, z_}, {0, 20000, z_});
    }

private:
    float z_;
};

/// Puts a plate into a new layer of `parent`.
Plate* addPlate(QJNodeGroup& parent, QJNodeType type, float z, QJData* data = nullptr) {
    // Each plate gets a layer of its own, which is what its getParent() returns. The tree owns
    // both, and the returned pointer is only borrowed.
    return parent.adoptNode(std::make_unique<QJNodeGroup>())->adoptNode(std::make_unique<Plate>(type, z, data));
}

QJLineSegmentIntersector cast(QJNode& root, int flags, const Vec3f& start, const Vec3f& end) {
    QJLineSegmentIntersectorParameter parameter(flags);
    parameter.start = start;
    parameter.end = end;
    QJLineSegmentIntersector ray(parameter);
    root.apply(&ray);
    return ray;
}

/// What a ray straight down through the plates picks, in display order.
std::vector<const QJNode*> pickDown(QJNode& root, int flags = kPickEverything) {
    // Passes through the plates and through room 2 of both floors. The hits refer into the ray, so
    // it has to live until the nodes are copied out.
    const QJLineSegmentIntersector ray = cast(root, flags, {5000, 4000, 90000}, {5000, 4000, -9000});
    std::vector<QJLineSegmentIntersector::Hit> hits;
    ray.getTriangleIntersectionsByDisplayOrder(hits);
    std::vector<const QJNode*> nodes;
    nodes.reserve(hits.size());
    for (const auto& hit : hits) nodes.push_back(hit->second.node);
    return nodes;
}

/// The nearest crossing of a segment with all triangles of a scene, by Cramer's rule in double precision.
class BruteForce {
public:
    // Moves the segment into the coordinates of each floor instead of moving the triangles out.
    // Ratios along the segment survive that, so nearest_ stays comparable across floors, while
    // point is left in the coordinates of the floor that was hit. The casts are unchecked: the
    // scene must hold just floors, layers and areas with plane data, so no plates may have been
    // added.
    BruteForce(const QJSceneNode& scene, const Vec3d& start, const Vec3d& end) {
        for (QJNode* floor : scene.getChildren()) {
            const Matrixd toFloor = Matrixd::inverse(floor->getMatrix());
            start_ = start * toFloor;
            along_ = end * toFloor - start_;
            for (QJNode* layer : static_cast<QJNodeGroup*>(floor)->getChildren()) {
                for (QJNode* area : static_cast<QJNodeGroup*>(layer)->getChildren()) crossArea(*area);
            }
        }
    }

    const QJNode* node = nullptr;
    Vec3d point;
    bool grazesAnEdge = false;

private:
    void crossArea(const QJNode& area) {
        crossTriangles(area, static_cast<const QJPlane*>(area.getData())->indices);
        if (const auto* model = dynamic_cast<const QJModel*>(area.getData())) {
            for (const auto& wall : model->walls) crossTriangles(area, wall);
        }
    }

    void crossTriangles(const QJNode& area, const QJPlane::IndexList& indices) {
        const auto& vertices = static_cast<const QJPlane*>(area.getData())->vertices;
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vec3d a = vertices[indices[i]];
            const Vec3d ab = Vec3d(vertices[indices[i + 1]]) - a;
            const Vec3d ac = Vec3d(vertices[indices[i + 2]]) - a;
            const double determinant = (along_ ^ ac) * ab;
            const double u = (along_ ^ ac) * (start_ - a) / determinant;
            const double v = ((start_ - a) ^ ab) * along_ / determinant;
            const double ratio = ((start_ - a) ^ ab) * ac / determinant;
            // These are the distances, as fractions, by which the crossing lies inside the
            // triangle's three sides and the segment's two ends. A negative minimum is a miss.
            // Within 0.001 of zero, rounding could decide either way, so the caller skips the ray.
            // For u = 0.2, v = 0.3 and ratio = 0.9 the margin is 0.1.
            const double margin = std::min({u, v, 1 - u - v, ratio, 1 - ratio});
            if (std::abs(margin) < 1e-3) grazesAnEdge = true;
            if (margin < 0 || ratio >= nearest_) continue;
            nearest_ = ratio;
            node = &area;
            point = start_ + along_ * ratio;
        }
    }

    Vec3d start_;
    Vec3d along_;
    double nearest_ = 1;
};

// Both floors have the same plan, the upper one raised by 20000. The holes in the extent and in
// room 4 and the inward corner of room 3 call for a real triangulation. Rooms are looked up by
// floor and id, so "2-3" is room 3 of the upper floor.
class Picking : public testing::Test {
protected:
    Picking() {
        MapBuilder map;
        for (const int gid : {1, 2}) {
            FloorBuilder& floor = map.floor(gid);
            floor.extent(1, rectangle(0, 0, 40, 30), {rectangle(30, 20, 38, 28)});
            floor.room(2, rectangle(2, 2, 12, 9));
            floor.room(3, {{15, 2}, {36, 4}, {22, 9}, {25, 17}, {14, 12}}).height(5);
            floor.room(4, rectangle(3, 15, 20, 28), {rectangle(6, 18, 16, 25)});
        }
        scene = loadScene(map);
        lower = scene->getLayerGroupNodeByDataID(1);
        upper = scene->getLayerGroupNodeByDataID(2);
        upper->setMatrix(Matrixf::translate(0, 0, 20000));
    }

    std::unique_ptr<QJSceneNode> scene;
    QJLayerGroupNode* lower;
    QJLayerGroupNode* upper;
};

TEST_F(Picking, RandomRaysIntoDisplacedFloorsAgreeWithBruteForce) {
    lower->setMatrix(Matrixf::translate(-4000, 1000, -3000));
    upper->setMatrix(Matrixf::rotate(0.3f, kAxisZ) * Matrixf::translate(9000, -6000, 15000));
    std::mt19937 random(5);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };

    int hitCount = 0;
    for (int i = 0; i < 3000; ++i) {
        const Vec3f start(between(-2e4, 6e4), between(-2e4, 5e4), between(-2e4, 5e4));
        const Vec3f through(between(0, 4e4), between(0, 3e4), between(-3e3, 2e4));
        // A factor of at least 1 makes the segment reach the chosen point or go beyond it.
        const Vec3f end = start + (through - start) * between(1, 3);
        const BruteForce expected(*scene, start, end);
        if (expected.grazesAnEdge) continue;

        const auto ray = cast(*scene, kPickModels | kPickExtents, start, end);
        ASSERT_EQ(ray.getIntersections().empty(), !expected.node) << i;
        if (!expected.node) continue;
        const auto nearest = ray.getIntersections().begin();
        ASSERT_EQ(nearest->second.node, expected.node) << i;
        // Both points are in the coordinates of the floor that was hit, not of the scene.
        ASSERT_THAT(Vec3d(ray.getIntersectCoord(nearest)), IsNear(expected.point, 1)) << i;
        ++hitCount;
    }
    // Guards against a loop that agrees merely because nearly all rays miss.
    EXPECT_GT(hitCount, 1000);
}

TEST_F(Picking, ARayFromFarAwayNeverSlipsBetweenTheTrianglesOfARoof) {
    const QJNode* room = findRoom(*upper, "2-2");
    std::mt19937 random(5);
    std::uniform_real_distribution<float> offset(-1500, 1500);
    for (int i = 0; i < 2000; ++i) {
        // The ends are 1.5e9 away in height, where neighbouring floats are 128 apart, so the
        // crossing drifts from the chosen point. That point is well inside the room, for x at 7000
        // give or take 1500 between walls at 2000 and 12000, so some roof triangle must still be
        // hit, even along a shared edge.
        const Vec3f reach = Vec3f(offset(random), offset(random), 1500) * 1e6f;
        const Vec3f onRoof(7000 + offset(random), 5500 + offset(random), 23000);
        const auto ray = cast(*scene, kPickModels, onRoof + reach, onRoof - reach);
        const auto& hits = ray.getIntersections();
        ASSERT_TRUE(std::any_of(hits.begin(), hits.end(), [&](const auto& hit) {
            // The upward normal tells the roof from a wall of the same room.
            return hit.second.node == room && hit.second.normal == kAxisZ;
        })) << i;
    }
}

TEST_F(Picking, MarkersComeBeforeRoomsFloorByFloor) {
    upper->setVisible(false);
    const QJNode* room = findRoom(*lower, "1-2");
    std::vector<const QJNode*> expected;
    // The higher a marker ranks, the deeper it lies under the roof.
    for (const QJNodeType type : {QJ_NODE_POINT_TEXT, QJ_NODE_POINT_IMAGE, QJ_NODE_FACILITY, QJ_NODE_EXTERNAL_MODEL}) {
        // The heights come out as 200, 300, 400 and 500, with the location at 100 and the roof
        // above them all. Sorting by distance from above would give exactly the reverse of the
        // expected order.
        expected.push_back(addPlate(*lower, type, 100.0f * static_cast<float>(expected.size() + 2)));
    }
    expected.insert(expected.begin(), addPlate(*scene, QJ_NODE_LOCATION, 100));
    expected.push_back(room);
    EXPECT_EQ(pickDown(*scene, kPickEverything & ~kPickExtents), expected);

    upper->setVisible(true);
    EXPECT_EQ(pickDown(*scene).front(), findRoom(*upper, "2-2"));
}

TEST_F(Picking, TheNearerOfManyEqualMarkersWins) {
    std::vector<const QJNode*> markers;
    // Built from the top down, so the order of creation is also the order in which the ray meets
    // the 40 plates.
    for (int z = 400; z > 0; z -= 10) markers.push_back(addPlate(*lower, QJ_NODE_POINT_IMAGE, static_cast<float>(z)));
    EXPECT_EQ(pickDown(*scene, kPickPointImages), markers);
}

TEST_F(Picking, SkipsWhatIsHiddenUnpickableOrOfAnotherKind) {
    Plate* facility = addPlate(*lower, QJ_NODE_FACILITY, 100);
    addPlate(*lower, QJ_NODE_POLYGON, 100);
    addPlate(*scene, QJ_NODE_DYNAMIC_MODEL, 100);
    EXPECT_THAT(pickDown(*scene, kPickFacilities | kPickExternalModels), ElementsAre(facility));
    EXPECT_THAT(pickDown(*scene, 0), IsEmpty());

    // The qualified call runs the base version, whatever the group overrides, so the layer's own
    // state has to keep the ray from the facility.
    facility->getParent()->QJNode::setVisible(false);
    EXPECT_THAT(pickDown(*scene, kPickFacilities), IsEmpty());
    facility->getParent()->setVisible(true);
    facility->pickable_ = false;
    EXPECT_THAT(pickDown(*scene, kPickFacilities), IsEmpty());

    auto ray = cast(*scene, 0, {5000, 4000, 900}, {5000, 4000, 0});
    // Called directly, intersect() hits the facility although it is unpickable and the flags are
    // 0; those rules apply only on the way through the tree.
    ray.intersect(facility);
    EXPECT_EQ(ray.getIntersections().size(), 1U);
}

// An end exactly on the plane counts, and so does a crossing from below, which still reports the
// upward normal. Ending 0.01 short, lying in the plane, having no length, meeting a triangle
// folded flat by repeating b, or containing NaN gives no hit.
TEST(TriangleIntersector, HitsUpToTheEndOfTheSegmentAndNeverWithNaN) {
    const Vec3f a(0, 0, 0), b(4, 0, 0), c(0, 4, 0);
    const struct {
        Vec3f start, end, third;
        bool hit;
    } cases[] = {
        {{1, 1, 2}, {1, 1, 0}, c, true},    {{1, 1, -2}, {1, 1, 2}, c, true},   {{1, 1, 2}, {1, 1, 0.01f}, c, false},
        {{1, 1, -1}, {1, 1, -2}, c, false}, {{1, 1, 0}, {1, 1, 0}, c, false},   {{-1, 1, 0}, {5, 1, 0}, c, false},
        {{1, 0, 2}, {1, 0, -2}, b, false},  {{NAN, 1, 2}, {1, 1, 0}, c, false},
    };
    for (const auto& test : cases) {
        QJTriangleIntersector intersector;
        intersector.set(test.start, test.end, 1, false);
        intersector.intersectFunc(nullptr, a, b, test.third);
        ASSERT_EQ(intersector.hasHit(), test.hit) << &test - cases;
        if (!test.hit) continue;
        const QJTriangleIntersection& hit = intersector.getIntersections().begin()->second;
        // The weights must rebuild the crossing point: a is the origin, so b and c each need 1/4,
        // as 4 * 1/4 = 1.
        EXPECT_EQ(*hit.v1 * hit.r1 + *hit.v2 * hit.r2 + *hit.v3 * hit.r3, Vec3f(1, 1, 0));
        EXPECT_EQ(hit.normal, kAxisZ);
    }
}

TEST(HUDPicking, FindsAVisibleCompassUpToItsEdges) {
    QJNodeGroup overlays;
    Plate* compass = addPlate(overlays, QJ_NODE_COMPASS, 3);
    addPlate(overlays, QJ_NODE_WATER_MARK, 3);
    const auto pick = [&](const Vec2f& point, uint64_t flags) {
        QJHUDIntersector intersector(point, flags);
        overlays.apply(&intersector);
        return intersector.result;
    };
    // The point is a corner of the plate, so the border counts as inside. The watermark covers the
    // same spot but is not reported, even with all flags set.
    EXPECT_THAT(pick({0, 20000}, ~0ULL), ElementsAre(compass));
    EXPECT_THAT(pick({-1, 5}, kPickCompass), IsEmpty());
    EXPECT_THAT(pick({5, 5}, 0x2), IsEmpty());
    compass->setVisible(false);
    EXPECT_THAT(pick({5, 5}, kPickCompass), IsEmpty());
}

template <class Data>
Data* dataWithFid(const char* fid) {
    auto* data = new Data;
    data->fid = fid;
    return data;
}

TEST_F(Picking, FindersMatchTheExactTypeAndKeyEvenWhenHidden) {
    // Five nodes carry the key 2-3, so a finder has to tell them apart by type.
    QJModelNode* room = findRoom(*scene, "2-3");
    QJNode* label = addPlate(*lower, QJ_NODE_LABEL, 0, dataWithFid<QJLabel>("2-3"));
    QJNode* facility = addPlate(*lower, QJ_NODE_FACILITY, 0, dataWithFid<QJFacility>("2-3"));
    QJNode* model = addPlate(*lower, QJ_NODE_EXTERNAL_MODEL, 0, dataWithFid<QJExternalModel>("2-3"));
    addPlate(*lower, QJ_NODE_POLYGON_LABEL, 0, dataWithFid<QJPolygonLabel>("2-3"));
    // Has no data at all, so the search by key has to get past a null pointer.
    addPlate(*lower, QJ_NODE_LABEL, 0);
    scene->setVisible(false);

    const auto find = [&](auto finder) {
        scene->apply(&finder);
        return finder.result;
    };
    EXPECT_THAT(find(QJModelNodeFinder(room->getModelData())), ElementsAre(room));
    EXPECT_THAT(find(QJLabelNodeFinderByFID("2-3")), ElementsAre(label));
    EXPECT_THAT(find(QJFacilityNodeFinderByFID("2-3")), ElementsAre(facility));
    EXPECT_THAT(find(QJExternalModelNodeFinderByFID("2-3")), ElementsAre(model));
    EXPECT_THAT(find(QJModelNodeFinderByFID("2-")), IsEmpty());
    EXPECT_THAT(find(QJNodeFinderByType(QJ_NODE_LAYER_GROUP)), ElementsAre(lower, upper));
    // Types are compared for equality and not as a mask, so a combination matches neither of its
    // parts.
    EXPECT_THAT(find(QJNodeFinderByType(QJ_NODE_LAYER_GROUP | QJ_NODE_SCENE)), IsEmpty());
}

}  // namespace
