/*
 * Builds a map's scene and floor messages piece by piece and serializes them, either into a
 * container's bytes or through the database writer. Each floor builder adds its group to the map's
 * scene and fills its own geometry, business and navigation messages. All geometry passes through
 * `MapBuilder::setGeometry`, which closes rings, adds the origin, picks the format and grows the
 * scene's extent. The builders handed out hold references into these messages, so they must not
 * outlive the map builder.
 */
#include "support/MapBuilder.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>
#include <type_traits>

#include "database/QJDataBaseComplier.h"

using protobuf::Scene_Layer;
using Shape = StoredShape;
using Biz = protobuf::FloorBiz;

namespace {

constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 30;
constexpr float kRoomHeight = 3;
constexpr float kUsualHeight = -1;
constexpr int kLiftNodeType = 2;

// The room grid: a cell holds a room, with a corridor below it and a gap to its neighbour.
const Vec2d kGridRoom(8, 6);
// The width leaves a gap of 10 - 8 = 2 between rooms, and the height leaves 10 - 6 = 4 for the
// corridor, which is `kCorridorWidth`. Change these together.
const Vec2d kGridCell(10, 10);
constexpr double kCorridorWidth = 4;
constexpr int kFirstGridType = 100;
constexpr int kGridTypes = 5;

// The square root rounded up: 10 rooms get 4 columns. At least 1, because the grid's code divides
// by it even for no rooms.
int gridColumns(int count) {
    return std::max(1, static_cast<int>(std::ceil(std::sqrt(count))));
}

std::string barSeparated(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += (text.empty() ? "" : "|") + std::to_string(number);
    return text;
}

/// Rings closed, and everything moved to map coordinates.
MapRings asStored(Shape shape, MapRings rings, const Vec2d& origin) {
    for (MapPoints& ring : rings) {
        // Closed before the shift below, so that the repeated corner is moved along with the
        // others. A rectangle's 4 corners become 5 points.
        if (shape == Shape::kArea && !ring.empty()) ring.push_back(ring.front());
        for (Vec2d& point : ring) point += origin;
    }
    return rings;
}

std::string toWkt(Shape shape, const MapRings& rings) {
    std::ostringstream text;
    // With this many digits a double reads back as exactly the same value, which matters for
    // coordinates far from zero.
    text << std::setprecision(std::numeric_limits<double>::max_digits10);
    // An area is written as a multipolygon of one polygon, whose first ring is the outline and
    // whose further rings are holes. Its two extra brackets are closed after the loop.
    text << (shape == Shape::kPoint ? "POINT " : shape == Shape::kLine ? "LINESTRING " : "MULTIPOLYGON ((");
    for (const MapPoints& ring : rings) {
        text << (&ring == &rings.front() ? "(" : ", (");
        // Addresses are compared rather than values, since a closed ring ends with a copy of its
        // first point, which would otherwise lose its separator.
        for (const Vec2d& point : ring) text << (&point == &ring.front() ? "" : ", ") << point.x() << ' ' << point.y();
        text << ')';
    }
    if (shape == Shape::kArea) text << "))";
    return text.str();
}

/// Feature items hold their ring ends in a part; the navigation messages hold them directly.
template <class Message>
auto& ringEndsOf(Message& message) {
    // This adds a new part at each call, so it must be called once for a whole geometry, as `pack`
    // does before its loop.
    if constexpr (std::is_same_v<Message, protobuf::FloorGeo_GeneralGeoInfo>) {
        return *message.add_idxs()->mutable_idxs();
    } else {
        return *message.mutable_idxs();
    }
}

template <class Message>
void pack(Message& message, const MapRings& rings) {
    auto& ends = ringEndsOf(message);
    for (const MapPoints& ring : rings) {
        for (const Vec2d& point : ring) {
            message.add_pts(point.x());
            message.add_pts(point.y());
        }
        // A ring's end counts numbers, not points, from the start of the geometry: a closed
        // rectangle of 5 points ends at 10, and a second one after it at 20.
        ends.Add(message.pts_size());
    }
}

}  // namespace

MapPoints rectangle(double minX, double minY, double maxX, double maxY) {
    return {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
}

QJProtobufData blockOf(const std::string& bytes) {
    return {reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned>(bytes.size())};
}

NodeBuilder& NodeBuilder::lift(int liftType, int flag, const std::vector<int>& floors) {
    message.set_nodetype(kLiftNodeType);
    message.set_lifttype(liftType);
    message.set_liftflag(flag);
    message.set_liftfloor(barSeparated(floors));
    return *this;
}

// Needs at least one ring, as the extent is taken from the first. Points arrive relative to the
// origin and are stored as map coordinates.
template <class Message>
void MapBuilder::setGeometry(Message& message, Shape shape, const MapRings& rings) {
    const MapRings stored = asStored(shape, rings, origin_);
    if (dataVersion_ == kWktDataVersion) {
        message.set_geo(toWkt(shape, stored));
    } else {
        pack(message, stored);
    }

    // The outline alone is enough, since holes lie within it. The bounds are kept as doubles and
    // rounded only when copied to the scene: near 1.27e7 a float moves in steps of 1.
    bounds_.expandBy(Box2d::around(stored.front()));
    scene.set_minx(static_cast<float>(bounds_.min.x()));
    scene.set_miny(static_cast<float>(bounds_.min.y()));
    scene.set_maxx(static_cast<float>(bounds_.max.x()));
    scene.set_maxy(static_cast<float>(bounds_.max.y()));
}

// Adds the floor's group to the scene at once. The reference to it stays valid while other floors
// are added, because protobuf holds repeated messages by pointer.
FloorBuilder::FloorBuilder(MapBuilder& map, int gid) : group(*map.scene.add_layergroups()), map_(map) {
    group.set_gid(gid);
    group.set_gname("F" + std::to_string(gid));
    const auto identify = [&](auto& message) {
        // The map id is copied now, so a later change of the scene's id does not reach this
        // floor's messages.
        message.set_mid(map.scene.mid());
        message.set_gid(gid);
    };
    identify(geo);
    identify(biz);
    identify(navi);
}

Scene_Layer& FloorBuilder::layer(protobuf::Scene_Layer_Type type) {
    for (Scene_Layer& existing : *group.mutable_layers()) {
        if (existing.ltype() == type) return existing;
    }
    Scene_Layer& added = *group.add_layers();
    // The size already includes the new layer, so layer ids count from 1 in the order of first
    // use.
    added.set_lid(group.layers_size());
    added.set_lname(Scene_Layer::Type_Name(type));
    added.set_ltype(type);
    added.set_isvisible(true);
    added.set_isselectable(true);
    return added;
}

// Gives both items the same eid, which ties the geometry to its business data. On floor 1, the
// feature 7 gets the fid "1-7".
template <class BizItem>
FeatureBuilder<BizItem> FloorBuilder::feature(int eid, GeoItem& geoItem, BizItem& bizItem, const Vec2d& centre) {
    geoItem.set_eid(eid);
    bizItem.set_eid(eid);
    FeatureBuilder<BizItem> added{*this, geoItem, bizItem, centre};
    // Polygon labels get no levels here. The condition must be settled at compile time, because
    // the call would be compiled for them otherwise.
    if constexpr (!std::is_same_v<BizItem, Biz::PolygonLabelBizInfo>) added.levels(kMinLevel, kMaxLevel);
    return added.fid(std::to_string(group.gid()) + "-" + std::to_string(eid));
}

template <class BizItem>
FeatureBuilder<BizItem> FloorBuilder::area(int eid, GeoItem& geoItem, BizItem& bizItem, const MapPoints& outline,
                                           const MapRings& holes) {
    MapRings rings{outline};
    rings.insert(rings.end(), holes.begin(), holes.end());
    map_.setGeometry(geoItem, Shape::kArea, rings);
    // The box is taken from the outline as given, without the origin. `labelled` passes its centre
    // on to `label`, where the origin is added, so adding it here would count it twice.
    const Box2d box = Box2d::around(outline);
    return feature(eid, geoItem, bizItem, (box.min + box.max) / 2);
}

template <class BizItem>
FeatureBuilder<BizItem> FloorBuilder::point(int eid, GeoItem& geoItem, BizItem& bizItem, const Vec2d& position) {
    map_.setGeometry(geoItem, Shape::kPoint, {{position}});
    return feature(eid, geoItem, bizItem, position);
}

FeatureBuilder<Biz::ExtentBizInfo> FloorBuilder::extent(int eid, const MapPoints& outline, const MapRings& holes) {
    layer(Scene_Layer::GEOPOLYGON_EXTENT);
    return area(eid, *geo.add_extentlayer(), *biz.add_extentlayer(), outline, holes);
}

FeatureBuilder<Biz::ModelBizInfo> FloorBuilder::room(int eid, const MapPoints& outline, const MapRings& holes) {
    layer(Scene_Layer::GEOPOLYGON_STORE);
    // The geometry and the business item are appended in the same call, so both lists keep the
    // same order.
    return area(eid, *geo.add_modellayer(), *biz.add_modellayer(), outline, holes).height(kRoomHeight);
}

FeatureBuilder<Biz::PolygonBizInfo> FloorBuilder::polygon(int eid, const MapPoints& outline, const MapRings& holes) {
    layer(Scene_Layer::GEOPOLYGON);
    return area(eid, *geo.add_polygonlayer(), *biz.add_polygonlayer(), outline, holes);
}

FeatureBuilder<Biz::LabelBizInfo> FloorBuilder::label(int eid, const Vec2d& position, const std::string& text) {
    layer(Scene_Layer::GEOPOINT_STORELABEL);
    return point(eid, *geo.add_labellayer(), *biz.add_labellayer(), position).name(text).height(kUsualHeight);
}

FeatureBuilder<Biz::PolygonLabelBizInfo> FloorBuilder::polygonLabel(int eid, const Vec2d& position,
                                                                    const std::string& text) {
    layer(Scene_Layer::GEOPOLYGON_LABEL);
    return point(eid, *geo.add_polygonlabellayer(), *biz.add_polygonlabellayer(), position).name(text).width(1);
}

FeatureBuilder<Biz::POIBizInfo> FloorBuilder::facility(int eid, const Vec2d& position) {
    layer(Scene_Layer::GEOPOINT_POI);
    return point(eid, *geo.add_poilayer(), *biz.add_poilayer(), position);
}

FeatureBuilder<Biz::ExternalModelBizInfo> FloorBuilder::externalModel(int eid, const Vec2d& position) {
    layer(Scene_Layer::GEOPOINT_MODEL);
    return point(eid, *geo.add_externalmodellayer(), *biz.add_externalmodellayer(), position);
}

FeatureBuilder<Biz::LiftBizInfo> FloorBuilder::lift(int eid, const Vec2d& position, const std::vector<int>& floors) {
    auto added = point(eid, *geo.add_liftlayer(), *biz.add_liftlayer(), position);
    added.biz.set_floor(barSeparated(floors));
    return added;
}

FeatureBuilder<Biz::StairBizInfo> FloorBuilder::stair(int eid, const Vec2d& position) {
    return point(eid, *geo.add_stairlayer(), *biz.add_stairlayer(), position);
}

void FloorBuilder::escalator(int eid, const Vec2d& position) {
    GeoItem& item = *geo.add_escalatorlayer();
    item.set_eid(eid);
    map_.setGeometry(item, Shape::kPoint, {{position}});
}

NodeBuilder FloorBuilder::node(int id, const Vec2d& position) {
    auto& message = *navi.add_navinodes();
    message.set_nodeid(id);
    map_.setGeometry(message, Shape::kPoint, {{position}});
    // Kept relative to the origin, unlike the message's own geometry, so that `nodeAt` and `road`
    // work with the positions a test gives.
    nodes_[id] = {&message, position};
    // If several nodes share a position, `emplace` keeps the first, and that is the one `nodeAt`
    // finds.
    nodeIdsByPosition_.emplace(position, id);
    return {message};
}

NodeBuilder FloorBuilder::nodeAt(const Vec2d& position) {
    // The match is exact, without a tolerance. Callers that want to meet an existing node must
    // pass the very same coordinates.
    const auto found = nodeIdsByPosition_.find(position);
    if (found != nodeIdsByPosition_.end()) return {*nodes_.at(found->second).message};
    // Ids are sorted in the map, so the last is the highest: after nodes 3 and 10 comes 11, and an
    // empty floor starts at 1.
    return node(nodes_.empty() ? 1 : nodes_.rbegin()->first + 1, position);
}

RoadBuilder FloorBuilder::road(int fromNode, int toNode) {
    // `at` throws for an unknown node, before any segment has been added.
    const Node& from = nodes_.at(fromNode);
    const Node& to = nodes_.at(toNode);
    auto& message = *navi.add_navisegments();
    message.set_segmentid(navi.navisegments_size());
    message.set_snode(fromNode);
    message.set_enode(toNode);
    map_.setGeometry(message, Shape::kLine, {{from.position, to.position}});
    // Both ends list the road's id, so a node on roads 1 and 4 holds "1|4". Changing a segment's
    // id later would leave these lists behind.
    for (const Node* end : {&from, &to}) {
        std::string& links = *end->message->mutable_linkseg();
        links += (links.empty() ? "" : "|") + std::to_string(message.segmentid());
    }
    // These are defaults, which the caller can replace through the builder returned.
    return RoadBuilder{message}.length((to.position - from.position).length()).rank(1);
}

void FloorBuilder::walk(const MapPoints& positions) {
    // Each neighbouring pair gets a road, so three positions make two. A single position makes
    // neither a road nor a node.
    for (size_t i = 1; i < positions.size(); ++i) {
        const int from = nodeAt(positions[i - 1]);
        road(from, nodeAt(positions[i]));
    }
}

protobuf::FloorNavi_NaviZone& FloorBuilder::zone(int id, const MapPoints& outline, int type) {
    auto& message = *navi.add_navizones();
    message.set_id(id);
    message.set_type(type);
    map_.setGeometry(message, Shape::kArea, {outline});
    return message;
}

void FloorBuilder::door(int roomEid, int nodeId, int entryType) {
    // A reference to the map's slot, which is null at a room's first door. Later doors of that
    // room then join the same message.
    auto*& doors = doorLists_[roomEid];
    if (!doors) doors = navi.add_navimodels();
    doors->set_modelid(roomEid);
    // The three lists run in parallel: the same index in each describes one door, so each call
    // must add to all of them.
    doors->add_doorids(nodeId);
    doors->add_nodetypes(0);
    doors->add_entrytypes(entryType);
}

// Eids count from 1, row by row. Of 10 rooms in 4 columns, room 6 is in column 1 of row 1, so its
// centre is (4 + 1.5 * 10, 4 + 10 + 3) = (19, 17). `count` must be the one given to `roomGrid`, as
// it decides the number of columns.
Vec2d FloorBuilder::gridRoomCentre(int count, int eid) {
    const int column = (eid - 1) % gridColumns(count);
    const int row = (eid - 1) / gridColumns(count);
    return {kCorridorWidth + (column + 0.5) * kGridCell.x(), kCorridorWidth + row * kGridCell.y() + kGridRoom.y() / 2};
}

FloorBuilder& FloorBuilder::roomGrid(int count) {
    const int columns = gridColumns(count);
    // Rounds up, so 10 rooms in 4 columns take (10 + 3) / 4 = 3 rows, the last one partly filled.
    // The floor is then 4 * 10 + 8 = 48 wide and 3 * 10 + 4 = 34 high.
    const int rows = (count + columns - 1) / columns;
    const double width = columns * kGridCell.x() + 2 * kCorridorWidth;
    extent(1, rectangle(0, 0, width, rows * kGridCell.y() + kCorridorWidth));

    MapPoints leftEnds;
    MapPoints rightEnds;
    for (int row = 0; row < rows; ++row) {
        const double corridorY = row * kGridCell.y() + kCorridorWidth / 2;
        // The same point goes into the row's corridor and the list of left ends. Since `nodeAt`
        // compares exactly, this makes both walks share one node.
        MapPoints corridor{leftEnds.emplace_back(kCorridorWidth / 2, corridorY)};
        // The last row stops at `count`, though its corridor still runs the full width.
        for (int eid = row * columns + 1; eid <= std::min(count, (row + 1) * columns); ++eid) {
            const Vec2d centre = gridRoomCentre(count, eid);
            const Vec2d min = centre - kGridRoom / 2;
            const Vec2d max = centre + kGridRoom / 2;
            room(eid, rectangle(min.x(), min.y(), max.x(), max.y()))
                .name("Room " + std::to_string(eid))
                .type(kFirstGridType + eid % kGridTypes)
                .labelled();
            const Vec2d doorway(centre.x(), min.y());
            // Makes the short way from the corridor to the doorway. Room 6 of 10 has its doorway
            // at (19, 14) and meets the corridor at (19, 12).
            walk({corridor.emplace_back(centre.x(), corridorY), doorway});
            // The walk above has made this node, so it is found rather than added.
            door(eid, nodeAt(doorway));
        }
        corridor.push_back(rightEnds.emplace_back(width - kCorridorWidth / 2, corridorY));
        // Runs after the row's rooms, with its points in order from left to right, and reuses the
        // nodes where the doorways branch off.
        walk(corridor);
    }
    // Joins the rows along both sides. With a single row there is nothing to join, and these add
    // nothing.
    walk(leftEnds);
    walk(rightEnds);
    return *this;
}

MapBuilder::MapBuilder(int dataVersion, const Vec2d& origin) : dataVersion_(dataVersion), origin_(origin) {
    scene.set_mid("test-map");
    scene.set_file_ver(dataVersion);
    scene.set_date_ver(1);
    scene.set_mname("Test map");
    scene.set_hash_code("");
    scene.set_x(static_cast<float>(origin.x()));
    scene.set_y(static_cast<float>(origin.y()));
    scene.set_scale(1);
    scene.set_scalelevel("0.25,1,16");
}

FloorBuilder& MapBuilder::floor(int gid) {
    for (FloorBuilder& existing : floors_) {
        if (existing.group.gid() == gid) return existing;
    }
    // Only the first floor sets this, and not even that one if the caller has chosen a default
    // already.
    if (!scene.has_defgid()) scene.set_defgid(std::to_string(gid));
    // A deque never moves its elements when it grows at the end, so references to earlier floors
    // stay valid, and the builders need not be copyable.
    return floors_.emplace_back(*this, gid);
}

protobuf::Map MapBuilder::container() const {
    protobuf::Map map;
    map.set_mid(scene.mid());
    map.set_file_ver(dataVersion_);
    map.set_date_ver(scene.date_ver());
    map.set_mname(scene.mname());
    map.set_hash_code(scene.hash_code());

    // Wraps one message with the floor it belongs to. The partial form of serializing does not
    // insist on required fields, so incomplete messages can be written too.
    const auto carry = [&](int gid, MapBufferType type, const google::protobuf::Message& message) {
        protobuf::Map_Buffer& buffer = *map.add_buffers();
        buffer.set_gid(gid);
        buffer.set_file_ver(dataVersion_);
        buffer.set_btype(type);
        buffer.set_data(message.SerializePartialAsString());
        buffer.set_len(buffer.data().size());
    };
    // The scene belongs to no single floor and is carried under 0.
    carry(0, kSceneBuffer, scene);
    for (const FloorBuilder& each : floors_) {
        carry(each.group.gid(), kFloorGeoBuffer, each.geo);
        carry(each.group.gid(), kFloorBizBuffer, each.biz);
        if (!each.navi.navinodes().empty()) carry(each.group.gid(), kFloorNaviBuffer, each.navi);
    }
    return map;
}

std::string MapBuilder::bytes() const {
    return container().SerializePartialAsString();
}

bool MapBuilder::save(const std::string& path) const {
    const protobuf::Map map = container();
    QJSMapConfig header;
    header.mid = map.mid();
    header.file_ver = map.file_ver();
    header.date_ver = static_cast<int>(map.date_ver());
    header.mname = map.mname();
    header.hash_code = map.hash_code();

    QJDataBaseComplier writer;
    // The writer is fed the same buffers that `bytes` would serialize. The blocks passed to it are
    // views into `map`, which lives until the file has been saved.
    if (!writer.create(path.c_str(), header)) return false;
    for (const protobuf::Map_Buffer& buffer : map.buffers()) {
        const QJProtobufParas paras{buffer.file_ver(), buffer.btype()};
        if (buffer.btype() == kSceneBuffer) {
            writer.insertScene(blockOf(buffer.data()), paras);
        } else {
            writer.insertFloorData(buffer.gid(), blockOf(buffer.data()), paras);
        }
    }
    return writer.save(path.c_str());
}
