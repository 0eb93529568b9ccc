/*
 * Checks boxes fitted to point clouds: the recovered shape, corner and face numbering, merging,
 * line hits and extreme input. Blocks of known centre and half extents are expanded into corner
 * points and fitted again, so the expected numbers can be worked out from the block alone.
 */
#include "GeometrySamples.h"
#include "foundation/geometry/OBB.h"

namespace {

OBB fit(const std::vector<Vec3f>& points) {
    return OBB::create(points.data(), static_cast<unsigned int>(points.size()));
}

std::vector<Vec3f> blockCorners(const Vec3f& centre, const Vec3f& halfExtents, const Quat& turn = Quat()) {
    std::vector<Vec3f> corners;
    for (int i = 0; i < OBB::kCornerCount; ++i) {
        // Bits 4, 2 and 1 of the index pick the sign along x, y and z; the turn is applied before
        // the shift, so the block rotates about its own centre.
        const Vec3f signs(i & 4 ? 1 : -1, i & 2 ? 1 : -1, i & 1 ? 1 : -1);
        corners.push_back(centre + turn * osg::componentMultiply(halfExtents, signs));
    }
    return corners;
}

}  // namespace

TEST(OBB, RecoversATurnedBlock) {
    Samples samples;
    for (int round = 0; round < 200; ++round) {
        const Quat turn(samples.real(0, 2 * kPi), Vec3d(samples.point(1), samples.real(-1, 1)));
        const Vec3f centre = Vec3d(samples.point(50), 3);
        const std::vector<Vec3f> corners = blockCorners(centre, {2, 9, 5}, turn);
        const OBB box = fit(corners);

        EXPECT_THAT(box.centre(), IsAt(centre));
        // Extents come back sorted from longest to shortest: 2, 9, 5 turns into 9, 5, 2.
        EXPECT_LT((box.halfExtents() - Vec3f(9, 5, 2)).length(), 1e-3);
        Vec3f x, y, z;
        box.axis(x, y, z);
        // A triple product of 1 means right-handed unit axes; a mirrored set would give -1.
        EXPECT_NEAR((x ^ y) * z, 1, 1e-5);
        for (const Vec3f& corner : corners) {
            EXPECT_TRUE(box.contain(centre + (corner - centre) * 0.999f));
            EXPECT_FALSE(box.contain(centre + (corner - centre) * 1.001f));
        }
    }
}

TEST(OBB, NumbersCornersAndFacesByAxis) {
    const OBB box = fit(blockCorners({1, 2, 3}, {1, 2, 3}));
    EXPECT_EQ(box.cornerPoint(0), Vec3f(2, 0, 0));
    // The block spans (0, 0, 0) to (2, 4, 6). Corner 4 differs from corner 0 along the longest
    // side, z, and corner 1 along the shortest, x.
    EXPECT_EQ(box.cornerPoint(4), Vec3f(2, 0, 6));
    EXPECT_EQ(box.cornerPoint(1), Vec3f(0, 0, 0));
    EXPECT_EQ(box.cornerPoint(15), box.cornerPoint(0));
    EXPECT_TRUE(box.contain(box.cornerPoint(7)));

    std::vector<OBB::Plane> faces;
    box.facePlanes(faces);
    ASSERT_EQ(faces.size(), 6u);
    EXPECT_THAT(faces[2], testing::FieldsAre(Vec3f(1, 0, 3), Vec3f(0, -1, 0)));
}

TEST(OBB, MergesFlatBoxesButNotEmptyOnes) {
    const OBB boxes[] = {fit(blockCorners({100, 100, 0}, {9, 5, 0})), fit({}),
                         fit(blockCorners({100, 100, 4}, {9, 5, 0}))};
    EXPECT_FALSE(boxes[0].valid());

    OBB merged;
    // The flat box at z = 0 is not valid yet still counts, so the centre lands at z = 2, halfway
    // to the one at z = 4. The empty box adds nothing.
    for (const OBB& box : boxes) merged.expandBy(box);
    EXPECT_THAT(merged.centre(), IsAt(Vec3f(100, 100, 2)));
    merged.expandBy(boxes, 3);
    EXPECT_TRUE(merged.valid());
    EXPECT_THAT(merged.halfExtents(), IsAt(Vec3f(9, 5, 2)));
    // The array form does not keep the earlier 9, 5, 2: given just the empty box, it ends with
    // extents of -1.
    merged.expandBy(boxes + 1, 1);
    EXPECT_EQ(merged.halfExtents(), Vec3f(-1, -1, -1));
}

TEST(OBB, LinesAreMeasuredAlongTheirOwnDirection) {
    const OBB box = fit(blockCorners({0, 0, 0}, {9, 5, 2}));
    float near = 0, far = 1000;
    EXPECT_TRUE(box.intersectLine({{-20, 4, 0}, {3, 0, 0}}, near, far));
    // Distances ignore the direction's length of 3: from x = -20 the sides at -9 and 9 are 11 and
    // 29 away.
    EXPECT_EQ(std::pair(near, far), std::pair(11.0f, 29.0f));
    // The first passes beside the box at y = 6, the second points away, and the third is already
    // at y = 11 when it reaches x = -9.
    for (const OBB::Ray& miss :
         {OBB::Ray{{-20, 6, 0}, {1, 0, 0}}, {{-20, 0, 0}, {-1, 0, 0}}, {{-20, 0, 0}, {1, 1, 0}}}) {
        near = 0, far = 1000;
        EXPECT_FALSE(box.intersectLine(miss, near, far));
    }
}

TEST(OBB, FitEndsOnHugeAndUndefinedPoints) {
    EXPECT_TRUE(fit(blockCorners({}, {3e10f, 2e10f, 1e10f})).valid());
    for (const float bad : {kNaN, kInfinity}) EXPECT_FALSE(fit({{0, 0, 0}, {1, 2, 3}, {bad, 1, 1}}).valid());
}
