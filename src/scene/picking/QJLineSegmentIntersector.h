#pragma once

#include <cstdint>
#include <vector>

#include "scene/picking/QJTriangleIntersector.h"

/// The kinds of node that a ray may pick; combine them with `|`.
enum QJPickFlag : int {
    kPickModels = 0x1,
    kPickLabels = 0x2,
    kPickPointImages = 0x4,
    kPickExtents = 0x8,
    kPickFacilities = 0x10,
    kPickPointTexts = 0x20,
    kPickLocations = 0x40,
    kPickExternalModels = 0x80,
    kPickEverything = 0xFF,
};

/// The node types that the pick flags stand for, with their layers, the floors and the scene.
[[nodiscard]] int32_t convertLineSegmentIntersectorTypeToNodeType(int flags);

/// Among the hits on one floor, the type with the lower number is picked first.
[[nodiscard]] int getNodeDisplyOrder(uint64_t nodeType);

struct QJLineSegmentIntersectorParameter {
    explicit QJLineSegmentIntersectorParameter(int flags)
        : nodeType(convertLineSegmentIntersectorTypeToNodeType(flags)) {}

    /// Widened with its sign when it is tested.
    int32_t nodeType;
    /// The segment, in scene coordinates.
    Vec3f start;
    Vec3f end;
};

struct QJTriangleIntersectionsIteatorWithWeight {
    int weight;
    QJTriangleIntersections::const_iterator iterator;
};

[[nodiscard]] bool QJTriangleIntersectionsIteatorWithWeightSortFunc(const QJTriangleIntersectionsIteatorWithWeight& a,
                                                                    const QJTriangleIntersectionsIteatorWithWeight& b);

/// Ray picking: hand it to the scene's `apply`, then read the hits. They are valid while the tree stays as it is.
///
/// A node is hit if it is visible, pickable, of a kind that was asked for, and feeds its triangles to
/// `apply(QJTriangleFunctor*)` in the frame of its floor.
class QJLineSegmentIntersector : public QJNodeVisitor {
public:
    using Hit = QJTriangleIntersections::const_iterator;

    explicit QJLineSegmentIntersector(const QJLineSegmentIntersectorParameter& parameter);

    /// Hands the stored segment to the triangle intersector again.
    void init();
    void setLineSegment(const Vec3f& start, const Vec3f& end);
    void getLineSegment(Vec3f& start, Vec3f& end) const;

    bool support(QJNode* node) override;
    void accept(QJNode* node) override;

    /// Tests a node whatever the pick flags and its own pickable flag say.
    void intersect(QJNode* node);
    /// Whether the segment may cross the box.
    [[nodiscard]] static bool intersectAndClip(const Vec3f& start, const Vec3f& end, const BoundingBox& box);

    [[nodiscard]] QJTriangleIntersector& getTriangleIntersector() { return triangleIntersector_; }
    [[nodiscard]] const QJTriangleIntersections& getIntersections() const {
        return triangleIntersector_.getIntersections();
    }
    /// The point of a hit in the frame of its floor.
    [[nodiscard]] Vec3f getIntersectCoord(Hit hit) const { return triangleIntersector_.getIntersectCoord(hit); }

    /// The hits in the order in which a user means them: floor by floor as the ray meets them, and within a floor
    /// markers before rooms before the slab. Without hits, `hits` is left as it is.
    void getTriangleIntersectionsByDisplayOrder(std::vector<Hit>& hits) const;

private:
    QJTriangleIntersector triangleIntersector_;
    QJLineSegmentIntersectorParameter parameter_;
};
