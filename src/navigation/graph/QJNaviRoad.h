#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "foundation/Math.h"
#include "navigation/graph/NaviTypes.h"

/// An edge of a navigation graph. It names its end nodes by id and keeps their positions.
class QJNaviRoad {
public:
    /// The length of a road that no search ever takes.
    static constexpr double kBlockedLength = std::numeric_limits<double>::max();

    QJNaviRoad() = default;
    /// The end points are those of the polyline, if it has any.
    QJNaviRoad(int startId, int endId, double length, std::vector<Vec2d> geo = {});
    /// A straight road of its true length.
    QJNaviRoad(int id, int startId, const Vec2d& startPoint, int endId, const Vec2d& endPoint);
    /// Copies all but the temp type.
    explicit QJNaviRoad(const QJNaviRoad* other);

    [[nodiscard]] int getId() const { return id_; }
    void setId(int id) { id_ = id; }

    [[nodiscard]] int getStartId() const { return startId_; }
    [[nodiscard]] int getEndId() const { return endId_; }
    [[nodiscard]] const Vec2d& getStartPoint() const { return startPoint_; }
    [[nodiscard]] const Vec2d& getEndPoint() const { return endPoint_; }
    /// Moving an end changes neither the length nor the polyline.
    void setStart(int nodeId, const Vec2d& point);
    void setEnd(int nodeId, const Vec2d& point);

    /// The polyline from the map file; empty for a road made from two points.
    [[nodiscard]] const std::vector<Vec2d>& getGeoPointList() const { return geoPointList_; }

    /// The road's cost in a search, which need not be its true length.
    [[nodiscard]] double getLength() const { return length_; }
    void setLength(double length) { length_ = length; }
    /// Sets the length to the straight distance between the ends.
    void calcLength();
    /// Sets the length to |dx| + |dy| and returns it.
    double calcManhaDist();

    [[nodiscard]] int getRank() const;
    [[nodiscard]] NaviSegEntry getEntry() const;
    [[nodiscard]] int getTempType() const;
    /// Shares its bit with the low bit of the temp type.
    [[nodiscard]] bool getThrough() const;
    void setThrough(bool through);

    // These add bits, and neither clear nor mask any: call each once. Closing a road always works.
    void setRank(int rank);
    void setEntry(NaviSegEntry entry);
    void setTempType(int type);

    [[nodiscard]] bool leadsForward() const;
    [[nodiscard]] bool leadsBackward() const;

    /// A straight road with the same id and flags between the swapped ends.
    [[nodiscard]] QJNaviRoad reversed() const;

private:
    int id_ = 0;
    int startId_ = -1;
    int endId_ = -1;
    uint8_t flags_ = 0;
    Vec2d startPoint_;
    Vec2d endPoint_;
    double length_ = 0;
    std::vector<Vec2d> geoPointList_;
};

using NaviRoads = std::vector<std::unique_ptr<QJNaviRoad>>;

bool SortRoadByID(const QJNaviRoad* a, const QJNaviRoad* b);
bool CompareNaviRoad(const QJNaviRoad* a, const QJNaviRoad* b);
