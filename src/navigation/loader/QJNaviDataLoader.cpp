/*
 * Reads a map database floor by floor and builds a navigation graph for each floor that has both
 * nodes and roads, plus a separate zone list if the caller wants one. Within a floor, nodes and
 * roads come first, then models and extents, then the doors that tie models to nodes, then zones.
 * Escalators are joined across floors only after the last floor. Shapes are stored either as WKT
 * text or as packed numbers, and `storesWkt` picks the reader each time. Loads through the shared
 * instance run one after another under `loading_`.
 */
#include "navigation/loader/QJNaviDataLoader.h"

#include <algorithm>
#include <utility>

#include "QJDataBase/quojin.floor.pb.h"
#include "database/QJDataBaseComplier.h"
#include "foundation/ListParsing.h"

using protobuf::FloorBiz;
using protobuf::FloorGeo;
using protobuf::FloorNavi;
using GeoItem = protobuf::FloorGeo_GeneralGeoInfo;

namespace {

constexpr int kUnknownFloor = -1;
/// A packed road is its first two points.
constexpr int kPackedRoadValues = 4;

std::vector<int> barSeparatedInts(const std::string& text) {
    std::vector<int> numbers;
    convertStringToIntVector(text, numbers, "|");
    return numbers;
}

/// Of equal ids, the last wins.
template <class T>
IdMap<T*> byId(const std::vector<NaviRef<T>>& objects) {
    // Holds plain pointers, so the map must not outlive the objects in the list.
    IdMap<T*> map;
    resetFor(map, objects);
    for (const NaviRef<T>& object : objects) map[object->getId()] = object.get();
    return map;
}

IdMap<const GeoItem*> firstLabelsByEid(const FloorGeo& geo) {
    IdMap<const GeoItem*> labels;
    labels.reset(0, geo.labellayer_size());
    for (const GeoItem& label : geo.labellayer()) {
        // The first label of an eid wins, as in `queryLabelGeo`. The pointers lead into `geo`.
        if (!labels.find(label.eid())) labels[label.eid()] = &label;
    }
    return labels;
}

void addDoors(const FloorNavi& navi, const NaviNodes& nodes, const NaviObstructs& models) {
    const IdMap<QJNaviNode*> nodesById = byId(nodes);
    const IdMap<QJNaviObstruct*> modelsById = byId(models);
    for (const auto& doors : navi.navimodels()) {
        const auto* found = modelsById.find(doors.modelid());
        if (!found) continue;
        QJNaviObstruct& model = **found;
        // Goes only as far as both lists reach: 5 door ids with 3 entry types give at most 3
        // doors. A missing node type becomes 0, which keeps the model's three lists parallel.
        // Doors whose node was not loaded are left out.
        for (int i = 0; i < std::min(doors.doorids_size(), doors.entrytypes_size()); ++i) {
            const auto* node = nodesById.find(doors.doorids(i));
            if (!node) continue;
            model.doorNodes.push_back(*node);
            model.doorNodeTypes.push_back(static_cast<uint8_t>(i < doors.nodetypes_size() ? doors.nodetypes(i) : 0));
            model.doorEntryTypes.push_back(static_cast<QJEntranceNodeType>(static_cast<uint8_t>(doors.entrytypes(i))));
        }
    }
}

void dropClosingPoints(MapRings& rings) {
    for (MapPoints& ring : rings) ring = withoutClosingPoint(std::move(ring));
}

// The first ring becomes the outline and the others the holes, so `rings` must not be empty; both
// callers check that. The point count and floor id stay 0.
NaviObstructRef makeObstruct(int eid, MapRings rings) {
    auto obstruct = makeNaviRef<QJNaviObstruct>(eid);
    obstruct->polygon = std::move(rings.front());
    obstruct->holes.assign(std::make_move_iterator(rings.begin() + 1), std::make_move_iterator(rings.end()));
    return obstruct;
}

}  // namespace

QJNaviDataLoader* QJNaviDataLoader::instance() {
    static QJNaviDataLoader loader;
    return &loader;
}

bool QJNaviDataLoader::dataLoad(NaviGraphMap& graphs, const char* path) {
    return loadFile(path, graphs, nullptr);
}

bool QJNaviDataLoader::dataLoad(std::unique_ptr<QJDataBaseComplier> database, NaviGraphMap& graphs) {
    // The pointer must not be null. The answer is true even if no floor yields a graph.
    loadFloors(*database, graphs, nullptr);
    return true;
}

bool QJNaviDataLoader::loadNaviDatas(NaviZoneMap& zones, NaviGraphMap& graphs, const char* path) {
    return loadFile(path, graphs, &zones);
}

bool QJNaviDataLoader::loadFile(const char* path, NaviGraphMap& graphs, NaviZoneMap* zones) {
    QJDataBaseComplier database;
    // On failure both maps stay as they were.
    if (!database.init(path)) return false;
    loadFloors(database, graphs, zones);
    return true;
}

void QJNaviDataLoader::loadFloors(const QJDataBaseComplier& database, NaviGraphMap& graphs, NaviZoneMap* zones) {
    // Held to the end, so that another load cannot change `fileVersion_` while floors are still
    // being read.
    const std::lock_guard lock(loading_);
    fileVersion_ = database.file_verion();
    for (const auto& [groupId, navi] : database.queryFloorNaviMap()) {
        const NaviGraphRef graph =
            loadGraph(navi.get(), database.queryFloorGeo(groupId), database.queryFloorBiz(groupId));
        // A floor without a graph also gets no entry in `zones`, and an entry that `graphs`
        // already has for it stays.
        if (!graph) continue;
        // `loadGraph` does not know the floor and built these with -1, so the real id is filled in
        // here.
        for (const auto& zone : graph->zones) {
            zone->groupId = groupId;
            zone->refreshBB();
        }
        graphs[groupId] = graph;

        NaviZones floorZones;
        // Reads the zones a second time, because the graph owns its own objects. A floor without
        // usable zones gets no entry.
        if (zones && loadQJNaviZones(groupId, navi.get(), floorZones)) (*zones)[groupId] = std::move(floorZones);
    }
    // Has to wait for the loop to end, since the flights of one escalator lie on different floors.
    // It also covers graphs that the map held before this load.
    processQJNaviNode(graphs);
}

// Gives flights with the same lift key the joined floor lists of that key. Flags 105 and 205 both
// have key 5; if their lists are 1, 2 and 2, 3, in that order, both flights end up with 1, 2, 2,
// 3, as repeats stay.
void QJNaviDataLoader::processQJNaviNode(const NaviGraphMap& graphs) {
    std::vector<QJNaviNode*> flights;
    for (const auto& [groupId, graph] : graphs) graph->queryLiftNodeByType(QJNaviLiftType::kEscalator, flights);

    std::map<int, std::vector<int>> floorsByKey;
    for (const QJNaviNode* flight : flights) {
        std::vector<int>& floors = floorsByKey[liftKeyOf(flight->getLiftFlag())];
        floors.insert(floors.end(), flight->getLiftFloors().begin(), flight->getLiftFloors().end());
    }
    // A loop of its own, because it overwrites the lists that the loop above still has to read.
    for (QJNaviNode* flight : flights) flight->setLiftFloors(floorsByKey[liftKeyOf(flight->getLiftFlag())]);
}

NaviGraphRef QJNaviDataLoader::loadGraph(const FloorNavi* navi, const FloorGeo* geo, const FloorBiz* biz) const {
    NaviNodes nodes;
    NaviRoads roads;
    loadQJNaviNodes(navi, nodes);
    loadQJNaviRoads(navi, roads);
    // Tests the lists and not the loaders' answers, since a loader also returns true when it
    // skipped every item.
    if (nodes.empty() || roads.empty()) return {};

    NaviObstructs models;
    NaviObstructs extents;
    loadQJNaviObstructModels(geo, biz, models);
    loadQJNaviObstructExtents(geo, biz, extents);
    // `navi` cannot be null here, or `nodes` would be empty. This must come before the lists are
    // moved into the graph; the models' pointers to nodes stay good, as moving a reference leaves
    // its object in place.
    addDoors(*navi, nodes, models);

    NaviZones zones;
    if (!models.empty() || !extents.empty()) loadQJNaviZones(kUnknownFloor, navi, zones);
    return makeNaviRef<QJNaviGraph>(std::move(nodes), std::move(roads), std::move(models), std::move(extents),
                                    std::move(zones), true);
}

template <class Message>
std::optional<Vec2d> QJNaviDataLoader::pointOf(const Message& message) const {
    return storesWkt() ? wktReader_.firstPoint(message.geo()) : packedFirstPoint(message.pts());
}

MapRings QJNaviDataLoader::ringsOf(const GeoItem& item) const {
    if (storesWkt()) return wktReader_.singlePolygon(item.geo());
    MapRings rings;
    // The rings of all parts go into one flat list. Parts with 2 and 1 rings give 3, of which
    // `makeObstruct` takes the first as outline and the other two as holes.
    for (MapRings& part : packedParts(item, PartStart::kAtZero)) {
        std::move(part.begin(), part.end(), std::back_inserter(rings));
    }
    return rings;
}

bool QJNaviDataLoader::loadQJNaviNodes(const FloorNavi* navi, NaviNodes& out) const {
    // A false answer leaves `out` untouched; the loaders for roads, models and extents do the
    // same.
    if (!navi || navi->navinodes().empty()) return false;
    out.clear();
    for (const auto& stored : navi->navinodes()) {
        const std::optional<Vec2d> point = pointOf(stored);
        // A stored node with a temporary id could be confused with one that a query adds.
        if (!point || isTemporaryId(stored.nodeid())) continue;

        QJNaviNode& node = *out.emplace_back(makeNaviRef<QJNaviNode>(stored.nodeid(), *point));
        node.setLiftType(stored.lifttype());
        node.setNodeType(stored.nodetype());
        node.setLiftEntry(stored.liftentry());
        node.setLiftFlag(stored.liftflag());
        node.setEntranceType(stored.entrancetype());
        node.setSegLinks(barSeparatedInts(stored.linkseg()));
        node.setLiftFloors(barSeparatedInts(stored.liftfloor()));
    }
    return true;
}

bool QJNaviDataLoader::loadQJNaviRoads(const FloorNavi* navi, NaviRoads& out) const {
    if (!navi || navi->navisegments().empty()) return false;
    out.clear();
    for (const auto& stored : navi->navisegments()) {
        // A road that ends at a negative id would lead to whichever temporary node has that id in a query.
        if (isTemporaryId(std::min({stored.segmentid(), stored.snode(), stored.enode()}))) continue;
        // The end is exclusive, and each point takes two values. Without an index list the range
        // is 0 to 0, so the road comes out empty and is skipped.
        MapPoints line = storesWkt() ? wktReader_.points(stored.geo())
                                     : loadPtsFromArray(stored.pts(), 0, stored.idxs().empty() ? 0 : kPackedRoadValues);
        if (line.empty()) continue;

        auto road = std::make_unique<QJNaviRoad>(stored.snode(), stored.enode(), stored.length(), std::move(line));
        // The constructor used above takes no id; without this it would stay 0.
        road->setId(stored.segmentid());
        road->setEntry(static_cast<NaviSegEntry>(stored.entry()));
        road->setRank(stored.rank());
        out.push_back(std::move(road));
    }
    return true;
}

bool QJNaviDataLoader::loadQJNaviZones(int groupId, const FloorNavi* navi, NaviZones& out) const {
    if (!navi) return false;
    out.clear();
    for (const auto& stored : navi->navizones()) {
        MapPoints outline;
        if (!storesWkt()) {
            outline = loadPtsFromArray(stored.pts(), 0, stored.idxs().empty() ? 0 : stored.idxs(0));
        } else if (MapRings rings = wktReader_.singlePolygon(stored.geo()); !rings.empty()) {
            // A zone has no holes, so only the outline is used.
            outline = std::move(rings.front());
        }
        if (outline.empty()) continue;
        // The closing point must go before construction, because the constructor counts the
        // points.
        out.push_back(
            std::make_unique<QJNaviZone>(stored.id(), groupId, stored.type(), withoutClosingPoint(std::move(outline))));
    }
    dropZonesWithTakenIds(out);
    // Unlike the other loaders, this one has already cleared `out` when it answers false for a
    // list with no usable zone.
    return !out.empty();
}

bool QJNaviDataLoader::loadQJNaviObstructModels(const FloorGeo* geo, const FloorBiz* biz, NaviObstructs& out) const {
    if (!geo || geo->modellayer().empty()) return false;
    out.clear();
    const IdMap<const GeoItem*> labels = firstLabelsByEid(*geo);
    // `biz` matches `geo` by position, so `i` must also count the models that are skipped.
    for (int i = 0; i < geo->modellayer_size(); ++i) {
        const GeoItem& item = geo->modellayer(i);
        const auto* label = labels.find(item.eid());
        const std::optional<Vec2d> labelPoint = label ? pointOf(**label) : std::nullopt;
        MapRings rings = ringsOf(item);
        // A WKT model needs a label point; a packed one without it gets a default point below.
        if (rings.empty() || (storesWkt() && !labelPoint)) continue;
        if (storesWkt()) rings.resize(1);
        dropClosingPoints(rings);

        QJNaviObstruct& model = *out.emplace_back(makeObstruct(item.eid(), std::move(rings)));
        model.labelPoint = labelPoint.value_or(Vec2d());
        // `biz` may be null or shorter than `geo`; the model then keeps an empty `fid` and the
        // pass `kWalled`.
        if (biz && i < biz->modellayer_size()) {
            model.fid = biz->modellayer(i).fid();
            model.setPass(static_cast<QJNaviPass>(biz->modellayer(i).pass()));
        }
    }
    return true;
}

bool QJNaviDataLoader::loadQJNaviObstructExtents(const FloorGeo* geo, const FloorBiz*, NaviObstructs& out) const {
    if (!geo || geo->extentlayer().empty()) return false;
    out.clear();
    for (const GeoItem& item : geo->extentlayer()) {
        MapRings rings = ringsOf(item);
        if (rings.empty()) continue;
        // Packed extents keep their rings as stored, whereas models lose the closing point in both
        // formats.
        if (storesWkt()) dropClosingPoints(rings);

        QJNaviObstruct& extent = *out.emplace_back(makeObstruct(item.eid(), std::move(rings)));
        extent.isExtent = true;
        // Writes straight into the box's x and y limits.
        calc_bound_box(extent.polygon, extent.box.xMin(), extent.box.xMax(), extent.box.yMin(), extent.box.yMax());
    }
    return true;
}

bool QJNaviDataLoader::loadQJNaviModels(const FloorNavi* navi, std::vector<QJNaviModel>& out) {
    if (!navi) return false;
    for (const auto& stored : navi->navimodels()) {
        // Appends without clearing, so a second call with the same list adds the models again.
        out.push_back({stored.modelid(), {stored.doorids().begin(), stored.doorids().end()}});
    }
    return true;
}

std::vector<Vec2d> QJNaviDataLoader::loadPtsFromArray(const PackedValues& pts, int start, int end) {
    return packedPoints(pts, start, end);
}

bool QJLoadNaviGraph(const char* path, NaviGraphMap& graphs) {
    // Goes through the shared instance, and so waits for a load that is already running.
    return QJNaviDataLoader::instance()->dataLoad(graphs, path);
}

bool QJLoadNaviDatas(const char* path, NaviGraphMap& graphs, NaviZoneMap& zones) {
    return QJNaviDataLoader::instance()->loadNaviDatas(zones, graphs, path);
}

const GeoItem* queryLabelGeo(const FloorGeo* geo, int eid) {
    if (!geo) return nullptr;
    // Scans from the start on each call, which suits single lookups. The result points into `geo`,
    // and is null if no label has the eid.
    for (const GeoItem& label : geo->labellayer()) {
        if (label.eid() == eid) return &label;
    }
    return nullptr;
}
