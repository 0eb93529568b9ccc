#pragma once

#include <cstdint>
#include <vector>

#include "foundation/Math.h"
#include "navigation/graph/NaviShared.h"
#include "navigation/graph/NaviTypes.h"

/// A vertex of a navigation graph, in map coordinates. It carries the state of the last search that covered it.
class QJNaviNode : public NaviShared {
public:
    QJNaviNode() = default;
    explicit QJNaviNode(int id) : id_(id) {}
    QJNaviNode(int id, double x, double y) : QJNaviNode(id, Vec2d(x, y)) {}
    QJNaviNode(int id, const Vec2d& point) : id_(id), point_(point) {}
    /// Copies all but the reference count and the search state.
    explicit QJNaviNode(const QJNaviNode* other);
    /// Copies the same, except that entrance type and lift entry become 0.
    QJNaviNode& operator=(const QJNaviNode& other);

    [[nodiscard]] int getId() const { return id_; }
    [[nodiscard]] bool equals(const QJNaviNode* other) const { return id_ == other->id_; }

    [[nodiscard]] const Vec2d& getPoint() const { return point_; }
    void setPoint(const Vec2d& point) { point_ = point; }

    [[nodiscard]] QJNaviNodeType getNodeType() const;
    [[nodiscard]] QJNaviLiftType getLiftType() const;
    [[nodiscard]] QJEntranceNodeType getEntranceType() const;
    [[nodiscard]] QJNaviLiftEntry getLiftEntry() const;

    // These take a map file's values, once each: they add bits, and neither clear nor mask any. For node type and lift
    // entry, -1 stands for 0.
    void setNodeType(int type);
    void setLiftType(int type);
    void setEntranceType(int type);
    void setLiftEntry(int entry);

    /// Names a lift across floors.
    [[nodiscard]] int getLiftFlag() const { return liftFlag_; }
    void setLiftFlag(int flag) { liftFlag_ = flag; }

    [[nodiscard]] const std::vector<int>& getLiftFloors() const { return liftFloors_; }
    [[nodiscard]] size_t getNumLiftFloors() const { return liftFloors_.size(); }
    void setLiftFloors(std::vector<int> floors) { liftFloors_ = std::move(floors); }
    /// Whether this is a lift that serves the floor.
    [[nodiscard]] bool contansFloor(int groupId) const;

    /// The ids of the roads that meet here. They are carried along; routing goes by the roads' own end ids.
    [[nodiscard]] const std::vector<int>& getSegLinks() const { return segLinks_; }
    [[nodiscard]] size_t getNumSegLinks() const { return segLinks_.size(); }
    void setSegLinks(std::vector<int> roadIds) { segLinks_ = std::move(roadIds); }

    /// Free for callers; the planner reads neither.
    bool mark = false;
    bool mark2 = false;

    bool visited = false;
    /// The best known cost from the start of the search.
    double distance = 0;
    /// Indices, in the searched graph, of the nodes through which that cost was reached; the first found comes first.
    std::vector<int> preds;

private:
    int id_ = -1;
    uint8_t typeBits_ = 0;
    uint8_t liftEntryBits_ = 0;
    int liftFlag_ = 0;
    Vec2d point_;
    std::vector<int> liftFloors_;
    std::vector<int> segLinks_;
};

using NaviNodeRef = NaviRef<QJNaviNode>;
using NaviNodes = std::vector<NaviNodeRef>;

/// The part of a lift flag that all flights of one escalator share.
constexpr int liftKeyOf(int liftFlag) {
    constexpr int kLiftKeyCount = 100;
    return liftFlag % kLiftKeyCount;
}

bool SortNodeByID(const QJNaviNode* a, const QJNaviNode* b);
bool CompareNaviNode(const QJNaviNode* a, const QJNaviNode* b);
