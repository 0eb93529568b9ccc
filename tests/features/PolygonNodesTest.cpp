/*
 * Checks the polygons of a map, the marks that are added on top of them, and the mask node. The
 * map has a square with a square hole and a small raised rectangle on one floor, and it lies far
 * from the origin so that lost precision becomes visible. Map coordinates go in through the layers
 * and come out as scene coordinates in the polygon data. For marks, a line width then produces a
 * band of vertex pairs around the outline, which most of the mark tests measure.
 */
#include <cmath>

#include "features/polygons/QJMaskNode.h"
#include "features/polygons/QJMaskPolygonLayer.h"
#include "features/polygons/QJPolygonLayer.h"
#include "features/polygons/QJPolygonMarkLayer.h"
#include "features/polygons/QJPolygonMarkNode.h"
#include "foundation/geometry/Planar.h"
#include "scene/QJNodeVisitor.h"
#include "scene/layers/QJExtentLayer.h"
#include "support/MapBuilder.h"
#include "support/MapScene.h"
#include "view/theme/QJTheme.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The floor's height in scene units.
constexpr float kFloorZ = 2000;

class PolygonNodes : public testing::Test {
protected:
    std::unique_ptr<QJSceneNode> load() {
        FloorBuilder& built = map.floor(1).height(kFloorZ / kSceneUnitsPerMapUnit);
        built.extent(1, rectangle(0, 0, 60, 40));
        // A height of -1 means that none is given, so the offset mode decides. The next polygon
        // has a real height of 0.5.
        built.polygon(2, rectangle(10, 10, 30, 30), {rectangle(18, 18, 22, 22)}).height(-1);
        built.polygon(3, rectangle(40, 10, 50, 20)).height(0.5f);
        return loadScene(map);
    }

    // The first polygon layer is the one loaded from the map. Layers that a test creates come
    // after it.
    QJPolygonNode& polygon(int index) {
        return dynamic_cast<QJPolygonNode&>(*firstChild<QJPolygonLayer>(floor)->getChild(index));
    }

    QJPolygonMarkNode& mark(int index) { return dynamic_cast<QJPolygonMarkNode&>(*marks.getChild(index)); }

    // Outlines are written relative to the map's origin and shifted here. The parameter is a copy,
    // so the caller can use its own list again.
    QJPolygonMarkNode& addMark(MapPoints outline) {
        for (Vec2d& point : outline) point = map.at(point);
        return mark(marks.addPolygonMarkNodeByMapCoords(outline));
    }

    /// The line width that gives a band of this many scene units.
    float pointsFor(float sceneUnits) {
        Vec2f onePoint(1, 0);
        view.convertPointToModelSize(onePoint);
        return sceneUnits / onePoint.x();
    }

    // Must stay ahead of the view, whose initialiser calls load() and fills this map.
    MapBuilder map{kPackedDataVersion, kFarOrigin};
    HeadlessView view{load()};
    QJLayerGroupNode& floor = *view.getSceneNode()->getLayerGroupNodeByDataID(1);
    QJPolygonMarkLayer& marks = *floor.createPolygonMarkLayer();
};

TEST_F(PolygonNodes, TheOffsetModeCountsOnlyWithoutAHeight) {
    EXPECT_EQ(polygon(0).getMatrix().getTrans(), Vec3d(0, 0, 100));
    // Modes 0 and 1 give fixed lifts, and mode 2 gives the user offset, 2.5 * 1000. The unknown
    // mode 7 acts like mode 2. The second polygon stays at its own 0.5 * 1000 throughout.
    for (const auto& [mode, lift] : {std::pair(0, 4100), {1, 100}, {2, 2500}, {7, 2500}}) {
        for (QJPolygonNode* node : {&polygon(0), &polygon(1)}) {
            node->setOffsetMode(static_cast<QJPolygonOffsetMode>(mode));
            node->setUserOffset(2.5f);
        }
        EXPECT_EQ(polygon(0).getMatrix().getTrans(), Vec3d(0, 0, lift));
        EXPECT_EQ(polygon(1).getMatrix().getTrans(), Vec3d(0, 0, 500));
    }
}

TEST_F(PolygonNodes, ThemesGiveOneUnlitColourThatFades) {
    QJPolygonTheme usual;
    QJPolygonTheme chosen;
    usual.color.set(1, 0, 0, 0.5f);
    chosen.color.set(0, 0, 1, 1);

    QJPolygonNode& node = polygon(0);
    // Selected while no selected theme is set, the polygon shows a built-in colour and not that of
    // the usual theme.
    node.setSelected(true);
    node.setTheme(&usual);
    EXPECT_THAT(node.getColors(), ElementsAre(Vec4f(0.886f, 0.886f, 0.839f, 1)));
    node.setSelectedTheme(&chosen);
    EXPECT_THAT(node.getColors(), ElementsAre(chosen.color));
    node.setSelected(false);
    // The floor's alpha multiplies the theme's own: 0.5 * 0.5 = 0.25.
    floor.alpha(0.5f);
    EXPECT_THAT(node.getColors(), ElementsAre(Vec4f(1, 0, 0, 0.25f)));
}

TEST_F(PolygonNodes, APolygonContainsWhatItsTrianglesCover) {
    // Collects the answer from the triangles that are really drawn. Once one triangle holds the
    // point, the flag stays set.
    struct Cover : QJTriangleFunctor {
        void intersectFunc(const QJNode*, const Vec3f& a, const Vec3f& b, const Vec3f& c) override {
            covered = covered || ptInPolygon({a, b, c}, point, 3) == kInsideRing;
        }
        Vec3f point;
        bool covered = false;
    };

    int inside = 0;
    // The odd starts keep samples off the outline, the hole and, with the whole steps of 1000, off
    // round coordinates, where inside and outside would be a matter of rounding.
    for (int x = 8530; x < 32000; x += 1000) {
        for (int y = 8410; y < 32000; y += 1000) {
            Cover cover;
            cover.point = Vec3d(x, y, 0);
            polygon(0).apply(&cover);
            EXPECT_EQ(polygon(0).contain({cover.point.x(), cover.point.y()}), cover.covered) << x << ' ' << y;
            inside += cover.covered;
        }
    }
    // From 10530 to 29530 there are 20 samples a side, and from 18530 to 21530 there are 4 in the
    // hole, which leaves 384.
    EXPECT_EQ(inside, 20 * 20 - 4 * 4);
}

TEST_F(PolygonNodes, TheFloorKeepsTheLayersItCreatedApartFromTheMaps) {
    // getOrCreate does not hand out the map's layer, and a further create does not replace the one
    // it remembers.
    QJPolygonLayer* created = floor.getOrCreatePolygonLayer();
    EXPECT_NE(created, firstChild<QJPolygonLayer>(floor));
    EXPECT_NE(floor.createPolygonLayer(), created);
    EXPECT_EQ(floor.getOrCreatePolygonLayer(), created);
    EXPECT_EQ(floor.getOrCreateMaskPolygonLayer(), floor.getOrCreateMaskPolygonLayer());

    QJPolygonMarkLayer* second = floor.createPolygonMarkLayer();
    EXPECT_EQ(floor.getOrCreatePolygonMarkLayer(), &marks);
    // With the remembered layer deleted, the other created one takes its place instead of a third
    // being made.
    floor.deleteNode(&marks);
    EXPECT_EQ(floor.getOrCreatePolygonMarkLayer(), second);
}

TEST_F(PolygonNodes, AddedPolygonsJoinTheLayersData) {
    QJPolygonLayer& layer = *firstChild<QJPolygonLayer>(floor);
    // Two corners enclose no area. The next call gets index 2, after the map's two polygons, so
    // this one left no trace.
    EXPECT_EQ(layer.addPolygonNodeByMapCoords({map.at(1, 1), map.at(5, 1)}), kNoShapeAdded);
    ASSERT_EQ(layer.addPolygonNodeByMapCoords({map.at(1, 1), map.at(5, 1), map.at(5, 4)}), 2);

    const QJPolygon* data = polygon(2).getPolygonData();
    EXPECT_EQ(layer.getPolygonGroupData()->getDatas().back(), data);
    EXPECT_THAT(data->indices, SizeIs(3));
    EXPECT_THAT(data->vertices.back(), IsNear(Vec3f(5000, 4000, kFloorZ), 0));
}

TEST_F(PolygonNodes, MarksKeepTheirPrecisionFarFromTheOrigin) {
    const auto at = [](float x, float y) { return IsNear(Vec3f(x, y, kFloorZ), 0.01f); };
    // A rectangle of 4 by 2 reaches 2000 and 1000 scene units from its centre at 10100, 21000 -
    // 1000. In float, far from the origin, the fraction of 10.1 would suffer before the origin is
    // subtracted.
    ASSERT_EQ(marks.addPolygonMarkNodeByMapCoords(4.0, 2.0, map.at(10.1, 20)), 0);
    EXPECT_THAT(mark(0).getPolygonData()->vertices,
                ElementsAre(at(12100, 21000), at(8100, 21000), at(8100, 19000), at(12100, 19000)));
    // With 4 sides the circle is a diamond that starts at +x and runs counter-clockwise, 1500 from
    // the centre.
    ASSERT_EQ(marks.addPolygonMarkNodeByMapCoords(1.5f, map.at(10.1, 20), 4), 1);
    EXPECT_THAT(mark(1).getPolygonData()->vertices,
                ElementsAre(at(11600, 20000), at(10100, 21500), at(8600, 20000), at(10100, 18500)));
}

TEST_F(PolygonNodes, MarksThatCannotBePlacedAreNotAdded) {
    const Vec2d centre = map.at(10, 10);
    EXPECT_EQ(marks.addPolygonMarkNodeByMapCoords({centre, map.at(1, 1)}), kNoShapeAdded);
    // 1e300 is finite as a double but does not fit into a float, and the largest unsigned side
    // count in the next call is just as unusable.
    EXPECT_EQ(marks.addPolygonMarkNodeByMapCoords(1e300, 1.0, centre), kNoShapeAdded);
    EXPECT_EQ(marks.addPolygonMarkNodeByMapCoords(1.0f, centre, ~0U), kNoShapeAdded);

    // A circle of two sides is accepted, unlike an outline of two points, but it encloses nothing
    // and gets no band.
    ASSERT_EQ(marks.addPolygonMarkNodeByMapCoords(1.0f, centre, 2), 0);
    mark(0).setLineWidth(3);
    EXPECT_THAT(mark(0).getBandVertices(), IsEmpty());
    EXPECT_FALSE(mark(0).contain({10000, 10000}));

    floor.deleteNode(firstChild<QJExtentLayer>(floor));
    EXPECT_EQ(marks.addPolygonMarkNodeByMapCoords(1.0, 1.0, centre), kNoShapeAdded);
    EXPECT_EQ(marks.addPolygonMarkNodeByMapCoords(1.0f, centre, 8), kNoShapeAdded);
    EXPECT_EQ(marks.getChildrenNumber(), 1);
}

// The band is a run of pairs, a corner and its outer point, closed by repeating the first pair: 4
// corners give 10 vertices. Repeated points vanish, so the last outline has 3 corners, while
// points on a straight edge stay. The reflex outline first turns right although it runs
// counter-clockwise, so its first turn cannot tell the winding.
TEST_F(PolygonNodes, TheBandLiesOutsideAtItsWidthFromBothEdges) {
    constexpr float kWidth = 300;
    const struct {
        const char* name;
        MapPoints outline;
        size_t corners;
    } cases[] = {
        {"convex", {{0, 0}, {10, 1}, {12, 8}, {3, 11}}, 4},
        {"reflex start", {{10, 4}, {4, 4}, {4, 10}, {0, 10}, {0, 0}, {10, 0}}, 6},
        {"straight start", {{0, 0}, {5, 0}, {10, 0}, {10, 10}}, 4},
        {"straight but for rounding", {{0.1, 0.7}, {30.30303, 10.76767}, {50.90909, 17.63637}, {0, 30}}, 4},
        {"closed, with a repeat", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 0}}, 3},
    };
    const auto distanceToLine = [](const Vec3d& point, const Vec3d& a, const Vec3d& b) {
        // The cross product with a unit vector has the distance to the line as its length.
        return ((point - a) ^ unitVector(b - a)).length();
    };

    for (auto [name, outline, corners] : cases) {
        for (const char* winding : {"counter-clockwise", "clockwise"}) {
            SCOPED_TRACE(std::string(name) + ", " + winding);
            QJPolygonMarkNode& node = addMark(outline);
            // Reversed only after the mark has been made, so the second round of the loop gets the
            // clockwise outline. The binding is a copy of the row.
            std::reverse(outline.begin(), outline.end());
            node.setLineWidth(pointsFor(kWidth));

            const std::vector<Vec3f>& band = node.getBandVertices();
            ASSERT_THAT(band, SizeIs(2 * corners + 2));
            EXPECT_EQ(band.back(), band[1]);
            for (size_t i = 0; i < corners; ++i) {
                const Vec3f& corner = band[2 * i];
                const Vec3f& outer = band[2 * i + 1];
                EXPECT_FALSE(node.contain({outer.x(), outer.y()}));
                EXPECT_NEAR(distanceToLine(outer, corner, band[2 * i + 2]), kWidth, 0.1);
                // Adding corners before subtracting 1 keeps the unsigned index from wrapping: for
                // i = 0 of 4 the previous corner is number 3.
                EXPECT_NEAR(distanceToLine(outer, corner, band[2 * ((i + corners - 1) % corners)]), kWidth, 0.1);
                // Guards against spikes, above all at the almost straight corner. A true corner of
                // 45 degrees needs 300 / sin(22.5) = 784, well below the 1500 allowed.
                EXPECT_LT((outer - corner).length(), 5 * kWidth);
            }
        }
    }
}

TEST_F(PolygonNodes, TheBandIsRebuiltOnlyForANewWidth) {
    QJPolygonMarkNode& node = addMark(rectangle(0, 0, 10, 10));
    EXPECT_THAT(node.getBandVertices(), IsEmpty());

    // The width that a new mark claims to have.
    const float initial = pointsFor(node.getLineWidth());
    // A new mark reports a width but has no band. If the setter merely compared with that width,
    // setting the same value would leave the mark without one, so the value and its two float
    // neighbours are tried.
    for (const float width : {std::nextafter(initial, 0.0f), initial, std::nextafter(initial, 1e9f)}) {
        QJPolygonMarkNode& fresh = addMark(rectangle(0, 0, 10, 10));
        fresh.setLineWidth(width);
        EXPECT_THAT(fresh.getBandVertices(), SizeIs(10));
    }

    node.setLineWidth(2);
    EXPECT_TRUE(node.isBandChanged());
    node.clearBandChanged();
    node.setLineWidth(2);
    // NAN differs from itself, so a plain comparison would take it for a new width.
    node.setLineWidth(NAN);
    EXPECT_FALSE(node.isBandChanged());
    // Zero counts as a new width and takes the band away.
    node.setLineWidth(0);
    EXPECT_THAT(node.getBandVertices(), IsEmpty());
}

TEST_F(PolygonNodes, AMarkFadesFromTheAlphaGivenLast) {
    QJPolygonMarkNode& node = addMark(rectangle(0, 0, 10, 10));
    node.setColor({0, 1, 0, 0.8f});
    // Fading works on the alpha given last, 0.8 * 0.5 = 0.4, and not on the faded result. setAlpha
    // then replaces the 0.8, so the second fade gives 0.5 * 0.5 = 0.25.
    node.alpha(0.5f);
    EXPECT_EQ(node.getColor(), Vec4f(0, 1, 0, 0.4f));
    node.setAlpha(0.5f);
    node.alpha(0.5f);
    EXPECT_EQ(node.getColor(), Vec4f(0, 1, 0, 0.25f));
}

TEST_F(PolygonNodes, AMaskIsBuiltOnceSomeNodeIsMasked) {
    QJMaskNode mask;
    mask.setView(&view);
    mask.setSize({200, 100});
    mask.setPointPosition({600, 100});
    EXPECT_THAT(mask.getMatrix().getTrans(), IsNear(Vec3d(0.5, 0.5, 0), 1e-6));
    // No node is masked yet, so drawing leaves the vertices unbuilt although size and position are
    // known.
    mask.draw(0);
    EXPECT_THAT(mask.getVertices(), IsEmpty());

    polygon(0).setMasked(true);
    mask.draw(0);
    // The corners lie around zero because the position is in the matrix alone. They run top to
    // bottom on the left, then on the right.
    EXPECT_THAT(mask.getVertices(), ElementsAre(Vec3f(-0.25f, 0.125f, 0), Vec3f(-0.25f, -0.125f, 0),
                                                Vec3f(0.25f, 0.125f, 0), Vec3f(0.25f, -0.125f, 0)));
}

}  // namespace
