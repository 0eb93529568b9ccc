// The database's lists and searches of the features of one floor.

#include <algorithm>
#include <cfloat>
#include <type_traits>

#include "QJDataBase/quojin.floor.pb.h"
#include "database/MessageLists.h"
#include "database/QJDataBaseComplier.h"
#include "foundation/geometry/Planar.h"

using protobuf::FloorBiz;

namespace {

/// A room whose wall is up to this far beyond the radius is still tested for holding the centre.
constexpr double kRadiusTolerance = 1e-6;

// Each `fill` leaves alone the fields that its business item has no value for.

/// For rooms and external models.
template <class Record, class Item>
void fill(Record& record, const Item& item) {
    // A room's height is not among these fields, since it is read from the geometry item.
    // `closerThan` adds it for the circle search; after the other room queries it is whatever the
    // record already held.
    record.eid = item.eid();
    record.fid = item.fid();
    record.name = item.name();
    record.ename = item.ename();
    record.type = item.type();
}

template <class Record, class Item>
void fillIdAndLevels(Record& record, const Item& item) {
    record.eid = item.eid();
    record.minlevel = item.minlevel();
    record.maxlevel = item.maxlevel();
}

void fill(QJSFacility& record, const FloorBiz::POIBizInfo& item) {
    fillIdAndLevels(record, item);
    record.name = item.name();
    record.ename = item.ename();
    record.type = item.type();
    // Keeps a reused record from showing an old remark. Of the facility queries, only
    // `queryFacilityByGroupID` then puts a text here.
    record.remark.clear();
}

void fill(QJSLift& record, const FloorBiz::LiftBizInfo& item) {
    fillIdAndLevels(record, item);
    record.floor = item.floor();
    record.flag = item.flag();
}

void fill(QJSStair& record, const FloorBiz::StairBizInfo& item) {
    fillIdAndLevels(record, item);
    record.flag = item.flag();
}

// Lets `fillAll` serve labels too: the caller gets one record for each label, with no field set
// from it.
void fill(QJSLabel&, const FloorBiz::LabelBizInfo&) {}

template <class Record, class Item>
bool fillIfFound(Record& out, const Item* item) {
    // With a null item `out` is not touched, so a failed lookup leaves the caller's record as it
    // was.
    if (item) fill(out, *item);
    return item != nullptr;
}

template <class Record, class List>
bool fillAll(std::vector<Record>& out, const List& items) {
    if (items.empty()) return false;
    // Records already in `out` are reused, not reset, so a field that `fill` does not write keeps
    // its earlier value. After this, record i belongs to list item i.
    out.resize(items.size());
    for (int i = 0; i < items.size(); ++i) fill(out[i], items[i]);
    return true;
}

/// `matches` takes the index of an item.
template <class Record, class List, class Predicate>
bool appendMatches(std::vector<Record>& out, const List& items, Predicate matches) {
    if (items.empty()) return false;
    // The predicate gets an index, not the item, because some searches test data kept beside the
    // list: the upper-cased names and the geometries are both matched to business items by index.
    for (int i = 0; i < items.size(); ++i) {
        if (matches(i)) fill(out.emplace_back(), items[i]);
    }
    // Looks at the whole of `out`, including what was in it before the call. With 3 records from
    // an earlier search and no new match the answer is still true, so compare the sizes before and
    // after to learn whether this search matched.
    return !out.empty();
}

template <class Record, class List>
bool appendOfType(std::vector<Record>& out, const List& items, int type) {
    return appendMatches(out, items, [&](int i) { return items[i].type() == type; });
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

template <class Record, class List, class TextOf>
bool appendContaining(std::vector<Record>& out, const List& items, TextOf textOf, const std::string& text) {
    // A plain byte search: case counts, and an empty `text` is found in every name, which selects
    // the whole list.
    return appendMatches(out, items, [&](int i) { return contains(textOf(items[i]), text); });
}

template <class Record, class List, class CaseMap>
bool appendContainingInAnyCase(std::vector<Record>& out, const List& items, const CaseMap& caseMap, int gid,
                               std::string text) {
    const auto names = caseMap.find(gid);
    // A floor whose upper-cased names have not been built is answered as not found, even if its
    // business list has items.
    if (names == caseMap.end()) return false;
    // `text` is taken by value so that it can be changed here without touching the caller's
    // string. The stored names are upper-cased already, so both sides now compare alike.
    QJDataBaseComplier::caseString(text);
    // Name i must belong to item i. This holds only while the names are rebuilt whenever the
    // floor's business message is replaced, which is why `storeFloorBiz` drops them and
    // `updateCaseMap` has to follow.
    return appendMatches(out, items, [&](int i) { return contains(names->second[i], text); });
}

template <class List>
const typename List::value_type* itemWithFid(const List& items, const std::string& fid) {
    // Scans from the front, as only eids have an index. No match gives null, which `fillIfFound`
    // turns into false.
    return firstItem(items, [&](const auto& item) { return item.fid() == fid; });
}

template <class Record>
using Measured = std::vector<std::pair<Record, float>>;

/// The records of the features for whose geometry `distanceOf` gives less than `radius`, in list order.
template <class Record, class GeoList, class BizList, class DistanceOf>
Measured<Record> closerThan(float radius, const GeoList& geoItems, const BizList& bizItems, DistanceOf distanceOf) {
    Measured<Record> found;
    // Geometry i and business item i describe the same feature. If one list is longer its surplus
    // has no partner and is left out, so neither list is read past its end.
    for (int i = 0; i < std::min(geoItems.size(), bizItems.size()); ++i) {
        // The comparison that follows is strict, so at radius 5 a feature at exactly 5 is not
        // found. Being written as a negated "less than", it also drops a feature when the distance
        // or the radius is NaN.
        const float distance = distanceOf(geoItems[i]);
        // FLT_MAX stands for no geometry, which not even an infinite radius finds.
        if (!(distance < std::min(radius, FLT_MAX))) continue;
        // The reference is good only until the next `emplace_back`, which may move the records, so
        // it must not outlive this pass of the loop.
        Record& record = found.emplace_back(Record(), distance).first;
        fill(record, bizItems[i]);
        // Rooms alone take a height here, from the geometry item, because `fill` has none to give.
        // For other record types this line is not compiled in.
        if constexpr (std::is_same_v<Record, QJSModel>) record.height = geoItems[i].height();
    }
    return found;
}

template <class Record>
void appendUnpaired(Measured<Record>& found, std::vector<Record>& records, std::vector<float>& distances) {
    // Moves the records out, so `found` must not be read afterwards. Record i and distance i stay
    // a pair only if both vectors were equally long before the call. Clearing them or not is left
    // to the caller.
    for (auto& [record, distance] : found) {
        records.push_back(std::move(record));
        distances.push_back(distance);
    }
}

}  // namespace

bool ModelDistanceFunc(const std::pair<QJSModel, float>& a, const std::pair<QJSModel, float>& b) {
    // Must stay a strict "less than": sorting needs equal distances to compare false both ways,
    // and the stable sort then keeps them in list order.
    return a.second < b.second;
}

// Rooms

bool QJDataBaseComplier::queryModelInfoByGroupID(std::vector<QJSModel>& out, int gid) const {
    return fillAll(out, bizOrEmpty(gid).modellayer());
}

bool QJDataBaseComplier::queryModelInfoByFID(QJSModel& out, int gid, const std::string& fid) const {
    return fillIfFound(out, itemWithFid(bizOrEmpty(gid).modellayer(), fid));
}

bool QJDataBaseComplier::queryModelInfoByType(std::vector<QJSModel>& out, int gid, int type) const {
    return appendOfType(out, bizOrEmpty(gid).modellayer(), type);
}

bool QJDataBaseComplier::queryModelInfoByFuzzyName(std::vector<QJSModel>& out, int gid, const std::string& text) const {
    return appendContaining(out, bizOrEmpty(gid).modellayer(), kNameOf, text);
}

bool QJDataBaseComplier::queryModelInfoByFuzzyEName(std::vector<QJSModel>& out, int gid,
                                                    const std::string& text) const {
    return appendContaining(out, bizOrEmpty(gid).modellayer(), kENameOf, text);
}

bool QJDataBaseComplier::queryModelInfoByCaseFuzzyName(std::vector<QJSModel>& out, int gid,
                                                       const std::string& text) const {
    return appendContainingInAnyCase(out, bizOrEmpty(gid).modellayer(), modelNameCase_, gid, text);
}

bool QJDataBaseComplier::queryModelInfoByCaseFuzzyEName(std::vector<QJSModel>& out, int gid,
                                                        const std::string& text) const {
    return appendContainingInAnyCase(out, bizOrEmpty(gid).modellayer(), modelENameCase_, gid, text);
}

bool QJDataBaseComplier::queryModelInfoByCircle(std::vector<QJSModel>& models, std::vector<float>& distances, int gid,
                                                const Vec2d& centre, float radius) const {
    const auto distanceOf = [&](const GeoItem& item) {
        // Built once and used for both the distance and the inside test, since reading the
        // geometry is the costly part.
        const std::vector<MapPoints> outlines = outlinesOf(item);
        const float distance = distanceToOutlines(outlines, centre);
        // Spares far rooms the inside test. With radius 5, a room around the centre with its
        // nearest wall at exactly 5 passes, becomes 0 and is found. With that wall at 20 the
        // difference is 15, so it keeps its distance of 20 and `closerThan` drops it.
        const bool isNear = distance - radius < kRadiusTolerance;
        // Only a clear "inside" gives 0. A centre that is reported as lying on an edge keeps its
        // measured distance.
        return isNear && locateInOutlines(outlines, centre) == kInsideRing ? 0 : distance;
    };
    auto found = closerThan<QJSModel>(radius, geoOrEmpty(gid).modellayer(), bizOrEmpty(gid).modellayer(), distanceOf);
    // Leaves before the outputs are cleared, so that a search without a match does not change
    // them.
    if (found.empty()) return false;

    // Must come while each record is still paired with its distance, as splitting them first would
    // lose the link.
    std::stable_sort(found.begin(), found.end(), ModelDistanceFunc);
    models.clear();
    distances.clear();
    appendUnpaired(found, models, distances);
    return true;
}

// Facilities

bool QJDataBaseComplier::queryFacilityByGroupID(std::vector<QJSFacility>& out, int gid) const {
    if (!fillAll(out, bizOrEmpty(gid).poilayer())) return false;
    // Runs after `fillAll`, which has just cleared the remarks. Facilities from the other queries
    // keep an empty remark.
    for (QJSFacility& facility : out) facility.remark = facility.name;
    return true;
}

bool QJDataBaseComplier::queryFacilityInfoByEID(int gid, int eid, QJSFacility& out) const {
    // The business list has an index of its own, apart from the one for facility geometries,
    // because an index serves just the list it was made for.
    return fillIfFound(out, indexesOf(gid).facilityBizs.find(bizOrEmpty(gid).poilayer(), eid));
}

bool QJDataBaseComplier::queryFacilityInfoByType(std::vector<QJSFacility>& out, int gid, int type) const {
    return appendOfType(out, bizOrEmpty(gid).poilayer(), type);
}

bool QJDataBaseComplier::queryFacilityInfoByCircle(std::vector<QJSFacility>& facilities, std::vector<float>& distances,
                                                   int gid, const Vec2d& centre, float radius) const {
    // Facilities are measured to their first point, not to an outline. One without a position
    // gives FLT_MAX and is never found.
    const auto distanceOf = [&](const GeoItem& item) { return calcDistancePoint(item, centre); };
    auto found = closerThan<QJSFacility>(radius, geoOrEmpty(gid).poilayer(), bizOrEmpty(gid).poilayer(), distanceOf);
    if (found.empty()) return false;

    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // Without a clear, as the room search does it, the new matches go behind what is there. The
    // order by distance therefore holds within one call, not across several.
    appendUnpaired(found, facilities, distances);
    return true;
}

// External models

bool QJDataBaseComplier::queryExternalModelInfoByGroupID(std::vector<QJSExternalModel>& out, int gid) const {
    return fillAll(out, bizOrEmpty(gid).externalmodellayer());
}

bool QJDataBaseComplier::queryExternalModelInfoByFID(QJSExternalModel& out, int gid, const std::string& fid) const {
    return fillIfFound(out, itemWithFid(bizOrEmpty(gid).externalmodellayer(), fid));
}

bool QJDataBaseComplier::queryExternalModelInfoByType(std::vector<QJSExternalModel>& out, int gid, int type) const {
    return appendOfType(out, bizOrEmpty(gid).externalmodellayer(), type);
}

bool QJDataBaseComplier::queryExternalModelInfoByFuzzyName(std::vector<QJSExternalModel>& out, int gid,
                                                           const std::string& text) const {
    return appendContaining(out, bizOrEmpty(gid).externalmodellayer(), kNameOf, text);
}

bool QJDataBaseComplier::queryExternalModelInfoByCaseFuzzyName(std::vector<QJSExternalModel>& out, int gid,
                                                               const std::string& text) const {
    return appendContainingInAnyCase(out, bizOrEmpty(gid).externalmodellayer(), externalModelNameCase_, gid, text);
}

bool QJDataBaseComplier::queryExternalModelInfoByPolygon(std::vector<QJSExternalModel>& out, int gid,
                                                         const std::vector<Vec2d>& polygon) const {
    const auto& geoItems = geoOrEmpty(gid).externalmodellayer();
    const auto& bizItems = bizOrEmpty(gid).externalmodellayer();
    // The test reads geometry i for business item i, so lists of different lengths are refused
    // before any index is used.
    if (geoItems.size() != bizItems.size()) return false;

    const auto isCovered = [&](const Vec2d& point) {
        // Every answer but "outside" counts, so a point on the border is covered. The full size is
        // passed as the number of corners, which is why `polygon` must not repeat its first point.
        return ptInPolygon2d(polygon, point, static_cast<unsigned>(polygon.size())) != kOutsideRing;
    };
    return appendMatches(out, bizItems, [&](int i) {
        const MapPoints footprint = footprintOf(geoItems[i]);
        // `all_of` is true for an empty range, so without the first test a model with no geometry
        // at all would match every polygon. For a square from (0,0) to (4,4), a model with points
        // (1,1) and (3,3) matches, while one with (1,1) and (5,1) does not.
        return !footprint.empty() && std::all_of(footprint.begin(), footprint.end(), isCovered);
    });
}

// Labels, and ways between floors

bool QJDataBaseComplier::queryLabelInfoByGroupID(std::vector<QJSLabel>& out, int gid) const {
    return fillAll(out, bizOrEmpty(gid).labellayer());
}

bool QJDataBaseComplier::queryLiftInfoByGroupID(std::vector<QJSLift>& out, int gid) const {
    return fillAll(out, bizOrEmpty(gid).liftlayer());
}

bool QJDataBaseComplier::queryStairInfoByGroupID(std::vector<QJSStair>& out, int gid) const {
    return fillAll(out, bizOrEmpty(gid).stairlayer());
}

bool QJDataBaseComplier::queryEscalatorInfoByGroupID(std::vector<QJSEscalator>&, int) const {
    // The parameters have no names because neither is used; `out` stays as the caller passed it.
    return false;
}
