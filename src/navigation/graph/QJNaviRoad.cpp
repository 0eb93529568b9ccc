/*
 * Holds an edge's ends, its cost and a byte of packed flags, and tells which ways the edge may be
 * travelled. Direction depends on the entry bits alone. The cost is a stored number that changes
 * only on request, so code that moves an end must also renew the length if it should follow.
 */
#include "navigation/graph/QJNaviRoad.h"

#include <utility>

#include "foundation/geometry/Segments.h"
#include "navigation/graph/BitField.h"

namespace {

// Position, then width: rank 1 with entry 2 makes the byte 1 + (2 << 2) = 9.
constexpr BitField kRank{0, 2};
constexpr BitField kEntry{2, 2};
constexpr BitField kTempType{4, 2};
constexpr BitField kThrough{4, 1};

}  // namespace

QJNaviRoad::QJNaviRoad(int startId, int endId, double length, std::vector<Vec2d> geo)
    : startId_(startId), endId_(endId), length_(length), geoPointList_(std::move(geo)) {
    if (geoPointList_.empty()) return;
    startPoint_ = geoPointList_.front();
    endPoint_ = geoPointList_.back();
}

QJNaviRoad::QJNaviRoad(int id, int startId, const Vec2d& startPoint, int endId, const Vec2d& endPoint)
    : id_(id), startId_(startId), endId_(endId), startPoint_(startPoint), endPoint_(endPoint) {
    calcLength();
}

// Delegates to the implicit copy constructor, then clears the bits above rank and entry, the
// through bit among them.
QJNaviRoad::QJNaviRoad(const QJNaviRoad* other) : QJNaviRoad(*other) {
    flags_ &= kRank.mask() | kEntry.mask();
}

void QJNaviRoad::setStart(int nodeId, const Vec2d& point) {
    startId_ = nodeId;
    startPoint_ = point;
}

void QJNaviRoad::setEnd(int nodeId, const Vec2d& point) {
    endId_ = nodeId;
    endPoint_ = point;
}

void QJNaviRoad::calcLength() {
    length_ = DistanceofTwoPts(startPoint_, endPoint_);
}

double QJNaviRoad::calcManhaDist() {
    const Vec2d span = endPoint_ - startPoint_;
    // A span of (3, -4) gives 7, where `calcLength` gives 5.
    length_ = std::abs(span.x()) + std::abs(span.y());
    return length_;
}

int QJNaviRoad::getRank() const {
    return kRank.read(flags_);
}

NaviSegEntry QJNaviRoad::getEntry() const {
    return static_cast<NaviSegEntry>(kEntry.read(flags_));
}

int QJNaviRoad::getTempType() const {
    return kTempType.read(flags_);
}

bool QJNaviRoad::getThrough() const {
    return kThrough.read(flags_) != 0;
}

void QJNaviRoad::setThrough(bool through) {
    // Adding 0 would leave an old bit set, so it is cleared first. A temp type of 3 reads as 2
    // after `setThrough(false)`.
    flags_ &= static_cast<uint8_t>(~kThrough.mask());
    kThrough.add(flags_, through);
}

void QJNaviRoad::setRank(int rank) {
    // Rank 1 followed by rank 2 reads as 3.
    kRank.add(flags_, rank);
}

void QJNaviRoad::setEntry(NaviSegEntry entry) {
    kEntry.add(flags_, static_cast<int>(entry));
}

void QJNaviRoad::setTempType(int type) {
    kTempType.add(flags_, type);
}

bool QJNaviRoad::leadsForward() const {
    return getEntry() == NaviSegEntry::kBothWays || getEntry() == NaviSegEntry::kForward;
}

bool QJNaviRoad::leadsBackward() const {
    return getEntry() == NaviSegEntry::kBothWays || getEntry() == NaviSegEntry::kBackward;
}

QJNaviRoad QJNaviRoad::reversed() const {
    // This constructor measures the straight distance, so a length set by hand and the polyline
    // are left behind. The entry is not swapped: a forward-only road now leads from the old end to
    // the old start.
    QJNaviRoad road(id_, endId_, endPoint_, startId_, startPoint_);
    road.flags_ = flags_;
    return road;
}

bool SortRoadByID(const QJNaviRoad* a, const QJNaviRoad* b) {
    return a->getId() < b->getId();
}

bool CompareNaviRoad(const QJNaviRoad* a, const QJNaviRoad* b) {
    return SortRoadByID(a, b);
}
