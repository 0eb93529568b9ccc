#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "navigation/graph/NaviGeometry.h"
#include "navigation/graph/NaviShared.h"
#include "navigation/graph/QJNaviZone.h"

/// A polygon that matters to routes: a model (a room, a shop) or an extent (a region of the floor).
class QJNaviObstruct : public NaviShared {
public:
    /// The bits of `block`'s answer.
    enum Moved : int { kMovedFirst = 1, kMovedSecond = 2 };

    QJNaviObstruct() = default;
    explicit QJNaviObstruct(int id) : id_(id) {}
    QJNaviObstruct(int id, int floorId, int passOfZone, NaviRing outline);
    /// Copies only id, label point and outline; so does assignment.
    explicit QJNaviObstruct(const QJNaviObstruct* other) { *this = *other; }
    QJNaviObstruct& operator=(const QJNaviObstruct& other);

    /// Moves each of the points that lies outside the outline to the label point.
    virtual int block(Vec2d& a, Vec2d& b) const;

    /// Holes count as inside.
    [[nodiscard]] RingLocation contain(const Vec2d& point) const { return locateInRing(polygon, point); }
    /// Computed once.
    [[nodiscard]] double getArea() const;

    /// Whether `test(start, end)` holds for an edge of a hole or of the outline.
    template <class Test>
    bool anyEdgeWithHoles(Test test) const {
        return std::any_of(holes.begin(), holes.end(), [&](const NaviRing& hole) { return anyEdge(hole, test); }) ||
               anyEdge(polygon, test);
    }

    [[nodiscard]] int getId() const { return id_; }
    void setId(int id) { id_ = id; }

    [[nodiscard]] QJNaviPass getPass() const { return pass_; }
    void setPass(QJNaviPass pass) { pass_ = static_cast<QJNaviPass>(static_cast<int>(pass) & kNaviPassMask); }

    [[nodiscard]] int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level & kNaviLevelMask; }

    [[nodiscard]] int getInID() const { return inId_; }
    void setInId(int inId) { inId_ = inId; }

    Vec2d labelPoint;
    std::string fid;
    NaviRing polygon;
    std::vector<NaviRing> holes;
    /// The floor id and the pass bits that a zone made from this starts with.
    int groupId = 0;
    uint8_t zonePass = 0;
    unsigned int pointCount = 0;
    /// Stays empty for the models of a map file.
    BoundingBox box;
    /// Three parallel lists. The nodes belong to the floor's graph.
    std::vector<QJNaviNode*> doorNodes;
    std::vector<uint8_t> doorNodeTypes;
    std::vector<QJEntranceNodeType> doorEntryTypes;
    bool isExtent = false;

private:
    static constexpr double kAreaUnknown = -1.0;

    int id_ = 0;
    QJNaviPass pass_ = QJNaviPass::kWalled;
    int level_ = 0;
    int inId_ = 0;
    mutable double area_ = kAreaUnknown;
};

using NaviObstructRef = NaviRef<QJNaviObstruct>;
using NaviObstructs = std::vector<NaviObstructRef>;

/// A zone with the obstruct's outline. An extent's id is negated, to keep it apart from a model's.
[[nodiscard]] std::unique_ptr<QJNaviZone> obstructToZone(const QJNaviObstruct* obstruct);

/// A model's doors as the map file lists them.
struct QJNaviModel {
    int modelId = 0;
    std::vector<int> doorIds;
};
