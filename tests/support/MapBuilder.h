#pragma once

// Builds maps for the tests, the benchmarks and the sample:
//
//     MapBuilder map(kWktDataVersion, kFarOrigin);
//     FloorBuilder& floor = map.floor(1);
//     floor.extent(1, rectangle(0, 0, 40, 20));
//     floor.room(7, rectangle(2, 2, 12, 8)).name("Cafe").type(100).labelled();
//     floor.walk({{7, 8}, {7, 10}, {30, 10}});
//     floor.door(7, floor.nodeAt({7, 8}));
//     floor.nodeAt({30, 10}).lift(1, 5, {1, 2});
//     floor.room(8, rectangle(14, 2, 20, 8)).geo.set_geo("MULTIPOLYGON(((");  // every message is open to damage
//     const std::string path = folder.write("small.map", map.bytes());
//
// Points are relative to the map's origin, and rings are given open. Features get the fid "<floor id>-<eid>" and show
// at every zoom level, unless told otherwise.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "QJDataBase/quojin.floor.pb.h"
#include "QJDataBase/quojin.map.pb.h"
#include "QJDataBase/quojin.scene.pb.h"
#include "database/MapFormat.h"
#include "database/QJProtobufComplier.h"
#include "foundation/geometry/Box2d.h"

/// An origin as large as those of real maps, where floats are too coarse for coordinates.
inline const Vec2d kFarOrigin(1.27e7, 2.58e6);

/// The corners, counter-clockwise from the lower left.
[[nodiscard]] MapPoints rectangle(double minX, double minY, double maxX, double maxY);

/// A view of `bytes`, which must outlive it.
[[nodiscard]] QJProtobufData blockOf(const std::string& bytes);

class FloorBuilder;
class MapBuilder;

enum class StoredShape { kPoint, kLine, kArea };

/// The two items of a feature. A setter compiles only for the kinds that have its field.
template <class Biz>
struct FeatureBuilder {
    FeatureBuilder& fid(const std::string& text) { return biz.set_fid(text), *this; }
    FeatureBuilder& name(const std::string& text) { return biz.set_name(text), *this; }
    FeatureBuilder& ename(const std::string& text) { return biz.set_ename(text), *this; }
    FeatureBuilder& type(int code) { return biz.set_type(code), *this; }
    FeatureBuilder& levels(int min, int max) { return biz.set_minlevel(min), biz.set_maxlevel(max), *this; }
    FeatureBuilder& height(float value) { return geo.set_height(value), *this; }
    FeatureBuilder& pass(int value) { return biz.set_pass(value), *this; }
    FeatureBuilder& width(float value) { return biz.set_width(value), *this; }
    FeatureBuilder& angle(float degrees) { return biz.set_angle(degrees), *this; }
    FeatureBuilder& flag(int value) { return biz.set_flag(value), *this; }

    /// Adds a label with the names, fid, type and levels given so far. In format 1, routes ignore a room without a
    /// label.
    FeatureBuilder& labelled(const Vec2d& position);
    FeatureBuilder& labelled() { return labelled(centre); }

    FloorBuilder& floor;
    protobuf::FloorGeo_GeneralGeoInfo& geo;
    Biz& biz;
    Vec2d centre;  ///< Of the feature's box.
};

struct NodeBuilder {
    /// Makes this a stop of the lift `flag`, of the kind `liftType`, that reaches `floors`.
    NodeBuilder& lift(int liftType, int flag, const std::vector<int>& floors);
    NodeBuilder& liftEntry(int value) { return message.set_liftentry(value), *this; }
    NodeBuilder& entranceType(int value) { return message.set_entrancetype(value), *this; }

    /// A node stands for its id wherever one is asked for.
    operator int() const { return message.nodeid(); }

    protobuf::FloorNavi_NaviNode& message;
};

struct RoadBuilder {
    RoadBuilder& entry(int value) { return message.set_entry(value), *this; }
    RoadBuilder& rank(int value) { return message.set_rank(value), *this; }
    RoadBuilder& length(double value) { return message.set_length(value), *this; }

    protobuf::FloorNavi_NaviSegment& message;
};

class FloorBuilder {
public:
    using Biz = protobuf::FloorBiz;

    FloorBuilder(MapBuilder& map, int gid);
    FloorBuilder(const FloorBuilder&) = delete;
    FloorBuilder& operator=(const FloorBuilder&) = delete;

    FloorBuilder& name(const std::string& text) { return group.set_gname(text), *this; }
    FloorBuilder& height(float value) { return group.set_height(value), *this; }
    /// The floor's layer of this kind. It is added on first use, as is the layer of each feature.
    protobuf::Scene_Layer& layer(protobuf::Scene_Layer_Type type);

    FeatureBuilder<Biz::ExtentBizInfo> extent(int eid, const MapPoints& outline, const MapRings& holes = {});
    /// A room is 3 high unless told otherwise.
    FeatureBuilder<Biz::ModelBizInfo> room(int eid, const MapPoints& outline, const MapRings& holes = {});
    FeatureBuilder<Biz::PolygonBizInfo> polygon(int eid, const MapPoints& outline, const MapRings& holes = {});
    /// A label stands at the usual height unless told otherwise.
    FeatureBuilder<Biz::LabelBizInfo> label(int eid, const Vec2d& position, const std::string& text);
    FeatureBuilder<Biz::PolygonLabelBizInfo> polygonLabel(int eid, const Vec2d& position, const std::string& text);
    FeatureBuilder<Biz::POIBizInfo> facility(int eid, const Vec2d& position);
    FeatureBuilder<Biz::ExternalModelBizInfo> externalModel(int eid, const Vec2d& position);
    /// These three only list a way between floors; routes use `NodeBuilder::lift`.
    FeatureBuilder<Biz::LiftBizInfo> lift(int eid, const Vec2d& position, const std::vector<int>& floors);
    FeatureBuilder<Biz::StairBizInfo> stair(int eid, const Vec2d& position);
    void escalator(int eid, const Vec2d& position);

    NodeBuilder node(int id, const Vec2d& position);
    /// The node at exactly this position; if there is none, a new one with an id above all others.
    NodeBuilder nodeAt(const Vec2d& position);
    /// A straight two-way road of rank 1 between two nodes made before. Road ids count from 1.
    RoadBuilder road(int fromNode, int toNode);
    /// Joins the nodes at these positions by roads, making those that are missing.
    void walk(const MapPoints& positions);
    protobuf::FloorNavi_NaviZone& zone(int id, const MapPoints& outline, int type = 0);
    /// `entryType` is 1 for a way out, 2 for a way in and 3 for both.
    void door(int roomEid, int nodeId, int entryType = 3);

    /// Fills an empty floor with an extent and a near-square grid of labelled 8 by 6 rooms, "Room 1" to "Room <count>"
    /// with these numbers as eids and types 100 to 104. Each has a door onto the corridor below its row, and corridors
    /// join the rows at both ends. There is a node at (2, 2), for a lift.
    FloorBuilder& roomGrid(int count);
    /// The centre of the room `eid` of `roomGrid(count)`.
    [[nodiscard]] static Vec2d gridRoomCentre(int count, int eid);

    protobuf::Scene_LayerGroup& group;
    protobuf::FloorGeo geo;
    protobuf::FloorBiz biz;
    protobuf::FloorNavi navi;  ///< Written only if it holds a node.

private:
    using GeoItem = protobuf::FloorGeo_GeneralGeoInfo;
    struct Node {
        protobuf::FloorNavi_NaviNode* message;
        Vec2d position;
    };

    template <class BizItem>
    FeatureBuilder<BizItem> feature(int eid, GeoItem& geoItem, BizItem& bizItem, const Vec2d& centre);
    template <class BizItem>
    FeatureBuilder<BizItem> area(int eid, GeoItem& geoItem, BizItem& bizItem, const MapPoints& outline,
                                 const MapRings& holes);
    template <class BizItem>
    FeatureBuilder<BizItem> point(int eid, GeoItem& geoItem, BizItem& bizItem, const Vec2d& position);

    MapBuilder& map_;
    std::map<int, Node> nodes_;
    std::map<Vec2d, int> nodeIdsByPosition_;
    std::map<int, protobuf::FloorNavi_NaviModel*> doorLists_;
};

class MapBuilder {
public:
    /// Any version but `kWktDataVersion` is written with packed geometry. `origin` becomes the scene's.
    explicit MapBuilder(int dataVersion = kPackedDataVersion, const Vec2d& origin = {});
    MapBuilder(const MapBuilder&) = delete;
    MapBuilder& operator=(const MapBuilder&) = delete;

    /// The floor with this id, added on first use as "F<gid>" at height 0. The first is the one shown at first.
    FloorBuilder& floor(int gid);

    /// The map coordinate of a point relative to the origin.
    [[nodiscard]] Vec2d at(const Vec2d& point) const { return origin_ + point; }
    [[nodiscard]] Vec2d at(double x, double y) const { return at(Vec2d(x, y)); }

    /// The map as it stands, with the scene's header: the scene's buffer, then those of each floor.
    [[nodiscard]] protobuf::Map container() const;
    /// The content of the map file.
    [[nodiscard]] std::string bytes() const;
    /// Writes the map through the map database's writer.
    [[nodiscard]] bool save(const std::string& path) const;

    protobuf::Scene scene;

private:
    friend class FloorBuilder;

    /// Writes the geometry in the map's format, and grows the scene's extent around it.
    template <class Message>
    void setGeometry(Message& message, StoredShape shape, const MapRings& rings);

    int dataVersion_;
    Vec2d origin_;
    Box2d bounds_;
    std::deque<FloorBuilder> floors_;
};

template <class Biz>
FeatureBuilder<Biz>& FeatureBuilder<Biz>::labelled(const Vec2d& position) {
    floor.label(biz.eid(), position, biz.name())
        .ename(biz.ename())
        .fid(biz.fid())
        .type(biz.type())
        .levels(biz.minlevel(), biz.maxlevel());
    return *this;
}
