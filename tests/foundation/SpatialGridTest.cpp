/*
 * Compares grid lookups with a plain scan over the same boxes, then tries empty, huge and
 * undefined ones. Box ids are positions in insertion order, and a query must return them
 * ascending, without repeats, replacing what the result vector held. The grid's cells may speed a
 * search up but must not change its answer, so the same boxes are stored in grids laid over very
 * different areas.
 */
#include "GeometrySamples.h"
#include "foundation/SpatialGrid.h"
#include "foundation/geometry/Planar.h"

using testing::ElementsAre;
using Ids = std::vector<SpatialGrid::Id>;

namespace {

/// Exact for the small whole numbers used here.
bool touches(const Vec2d& from, const Vec2d& to, const Box2d& box) {
    // A box misses the line when all four corners are strictly on one side. A corner on the line
    // counts for neither side, so touching is a hit. The overlap test then limits the endless line
    // to the segment, and decides alone when both ends coincide.
    int left = 0, right = 0;
    for (const Vec2d& corner : {box.min, box.max, Vec2d(box.min.x(), box.max.y()), Vec2d(box.max.x(), box.min.y())}) {
        left += cross3Pt(from, to, corner) > 0;
        right += cross3Pt(from, to, corner) < 0;
    }
    return Box2d::spanning(from, to).overlaps(box) && left < 4 && right < 4;
}

template <class Predicate>
Ids bruteForce(const std::vector<Box2d>& boxes, Predicate accepts) {
    Ids ids;
    for (SpatialGrid::Id id = 0; id < boxes.size(); ++id) {
        if (accepts(boxes[id])) ids.push_back(id);
    }
    return ids;
}

}  // namespace

// Whole numbers, so that boxes, lines and cell borders often just touch.
TEST(SpatialGrid, AgreesWithBruteForceWhereverItsCellsLie) {
    Samples samples;
    const Vec2d origin(1.3e7, -4e6);
    const auto offset = [&](int reach) {
        return Vec2d(samples.integer(-reach, reach), samples.integer(-reach, reach));
    };
    std::vector<Box2d> boxes;
    for (int i = 0; i < 400; ++i) {
        const Vec2d corner = origin + offset(40);
        // Every twentieth box can be up to 80 wide, enough to spread over many cells.
        boxes.push_back(Box2d::spanning(corner, corner + offset(i % 20 == 0 ? 80 : 3)));
    }

    const Box2d centre{origin, origin};
    const Box2d strip{origin, origin + Vec2d(30, 0)};
    std::vector<SpatialGrid> grids{SpatialGrid(boxes)};
    // The areas are smaller than the data, vastly larger, infinite, a single point, without
    // height, and empty. Boxes outside the area must still be found.
    for (const Box2d& area :
         {centre.widened(20), centre.widened(1e300), centre.widened(kInfinity), centre, strip, {}}) {
        SpatialGrid& grid = grids.emplace_back(boxes);
        // The grid already holds the boxes at this point. The reset has to discard them and
        // restart the ids at 0, or the comparison below would fail.
        grid.reset(area, boxes.size());
        for (const Box2d& box : boxes) grid.insert(box);
    }

    Ids found;
    for (const SpatialGrid& grid : grids) {
        for (int round = 0; round < 200; ++round) {
            const Vec2d from = origin + offset(50);
            const Vec2d step = offset(round % 2 == 0 ? 2 : 40);
            const Box2d area = Box2d::spanning(from, from + step);
            grid.query(area, found);
            ASSERT_EQ(found, bruteForce(boxes, [&](const Box2d& box) { return box.overlaps(area); }));
            grid.querySegment(from, from + step, found);
            ASSERT_EQ(found, bruteForce(boxes, [&](const Box2d& box) { return touches(from, from + step, box); }));
            // The brute force stands in for an endless ray with a segment 999 steps long. Boxes
            // lie within 120 of the origin and rays start within 50, so even a step of length 1
            // goes past them all. Dividing by 4 shows that the direction's length does not matter.
            grid.queryRay(from, step / 4, found);
            ASSERT_EQ(found,
                      bruteForce(boxes, [&](const Box2d& box) { return touches(from, from + step * 999, box); }));
        }
    }
}

TEST(SpatialGrid, CopesWithEmptyHugeAndUndefinedBoxes) {
    const SpatialGrid grid({{{0, 0}, {1, 1}},
                            {},
                            {{-1e308, -1e308}, {1e308, 1e308}},
                            {{kNaN, 5}, {kNaN, 6}},
                            {{9, -kInfinity}, {kInfinity, 0}}});
    Ids found;
    grid.query(Vec2d(1, 1), found);
    // The point lies on the corner of box 0, which counts.
    EXPECT_THAT(found, ElementsAre(0, 2));
    grid.query(Vec2d(-1e30, 5), found);
    // An undefined x cannot rule box 3 out, but its y range of 5 to 6 still applies.
    EXPECT_THAT(found, ElementsAre(2, 3));
    grid.query(Box2d(), found);
    EXPECT_THAT(found, ElementsAre());
    grid.query(Vec2d(kNaN, kNaN), found);
    // An undefined query rules out nothing except the empty box 1.
    EXPECT_THAT(found, ElementsAre(0, 2, 3, 4));
    grid.querySegment({0, 0}, {kNaN, kInfinity}, found);
    EXPECT_THAT(found, ElementsAre(0, 2, 3, 4));
}
