#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "database/EidIndex.h"
#include "database/MapFormat.h"
#include "database/Messages.h"
#include "database/QJProtobufComplier.h"
#include "database/QueryRecords.h"
#include "database/WktReader.h"

namespace geos::geom {
class Coordinate;
}

/// What the writer stores beside a block.
struct QJProtobufParas {
    int file_ver = 0;
    int btype = 0;  ///< A `MapBufferType`.
};

/// Orders rooms by the distance paired with them.
[[nodiscard]] bool ModelDistanceFunc(const std::pair<QJSModel, float>& a, const std::pair<QJSModel, float>& b);

/// The map database: holds the parsed messages of one map file, searches them, and writes map files.
///
/// `gid` is a floor id, and coordinates are map coordinates. A query that finds nothing answers false or null and
/// leaves its outputs as they were. A message handed out lives until the database replaces or releases it.
class QJDataBaseComplier {
public:
    using GeoItem = protobuf::FloorGeo_GeneralGeoInfo;
    template <class Message>
    using PerFloor = std::map<int, std::unique_ptr<Message>>;

    QJDataBaseComplier();
    virtual ~QJDataBaseComplier();
    QJDataBaseComplier(const QJDataBaseComplier&) = delete;
    QJDataBaseComplier& operator=(const QJDataBaseComplier&) = delete;

    // Opening

    /// Replaces all that is held. False, with nothing changed, when the file cannot be read or the block is empty.
    /// Damage is not detected: a cut or corrupt file opens with what could be parsed.
    bool init(const char* path);
    bool init(const QJProtobufData& block);

    /// The whole file in a buffer of `length` + 1 bytes for the caller to `free`; null when it cannot be read.
    [[nodiscard]] static unsigned char* readByteBuffer(const char* path, int& length);

    /// Parses the first scene buffer of the container.
    void initSceneData();
    /// Parses the floor buffers of the container; of two with the same kind and floor, the later stays.
    void initFloorDatas();
    void releaseMapData();
    void releaseSceneData();
    void releaseFloorDatas();

    /// Each adds or replaces one message, a floor's under the `gid` inside it. False for an empty block.
    bool loadScene(const QJProtobufData& block);
    bool loadLayerGroupGeo(const QJProtobufData& block);
    bool loadLayerGroupBiz(const QJProtobufData& block);
    bool loadLayerGroupNavi(const QJProtobufData& block);

    /// Builds the upper-cased names of the floors that have none yet.
    void updateCaseMap();

    /// The data version of the container, which decides how the queries read geometry.
    [[nodiscard]] int file_verion() const { return dataVersion_; }

    // Messages

    [[nodiscard]] const protobuf::Scene* queryScene() const { return sceneMessage_.get(); }
    [[nodiscard]] const protobuf::Scene_LayerGroup* queryLayerGroup(int gid) const;
    [[nodiscard]] const protobuf::FloorGeo* queryFloorGeo(int gid) const;
    [[nodiscard]] const protobuf::FloorBiz* queryFloorBiz(int gid) const;
    [[nodiscard]] const protobuf::FloorNavi* queryFloorNavi(int gid) const;
    [[nodiscard]] const PerFloor<protobuf::FloorNavi>& queryFloorNaviMap() const { return floorNavis_; }
    [[nodiscard]] const GeoItem* queryLabelGeo(int gid, int eid) const;

    // Headers and floors

    bool queryMapConfig(QJSMapConfig& out) const;
    bool querySceneConfig(QJSSceneConfig& out) const;
    /// As `querySceneConfig`, but false for a scene that came without a container.
    bool querySceneDataConfig(QJSSceneConfig& out) const;
    /// Appends to `defGid` and `scaleLevel`, and replaces the rest.
    bool querySceneData(QJSSceneData& out) const;
    /// Fills the id and the texts, not the height and the layers.
    bool queryLayerGroupByGroupID(QJSLayerGroup& out, int gid) const;

    // Whole lists of a floor: `out` is resized to the list. An empty list counts as not found.

    bool queryModelInfoByGroupID(std::vector<QJSModel>& out, int gid) const;
    bool queryFacilityByGroupID(std::vector<QJSFacility>& out, int gid) const;
    bool queryExternalModelInfoByGroupID(std::vector<QJSExternalModel>& out, int gid) const;
    bool queryLabelInfoByGroupID(std::vector<QJSLabel>& out, int gid) const;
    bool queryLiftInfoByGroupID(std::vector<QJSLift>& out, int gid) const;
    bool queryStairInfoByGroupID(std::vector<QJSStair>& out, int gid) const;
    /// Always false: business messages have no list of escalators.
    bool queryEscalatorInfoByGroupID(std::vector<QJSEscalator>& out, int gid) const;
    /// These two read the WKT text whatever the data version, so the records of a format 2 map have no geometry.
    bool queryModelGeoByGroupID(std::vector<QJSGeoBase>& out, int gid) const;
    bool queryLabelGeoByGroupID(std::vector<QJSGeoBase>& out, int gid) const;

    // Single features: the first match in list order.

    bool queryModelInfoByFID(QJSModel& out, int gid, const std::string& fid) const;
    bool queryFacilityInfoByEID(int gid, int eid, QJSFacility& out) const;
    bool queryExternalModelInfoByFID(QJSExternalModel& out, int gid, const std::string& fid) const;

    /// The centre of a room is the point of the label with its `eid`.
    bool queryModelCenterCoordByEID(int gid, int eid, Vec2d& out) const;
    /// z is that of the WKT text (NaN when it has none), and 0 in format 2.
    bool queryModelCenterCoordByEID3(int gid, int eid, Vec3d& out) const;
    bool queryFacilityCoordByEID(int gid, int eid, Vec2d& out) const;
    bool queryExternalModelCenterCoordByEID(int gid, int eid, Vec2d& out) const;
    bool queryExternalModelCenterCoordByFID(int gid, const std::string& fid, Vec2d& out) const;

    // Searches that append their matches in list order. They are false when the floor has no such list, and otherwise
    // tell whether `out` holds anything. "Fuzzy" finds `text` anywhere in the name; "Case" ignores the case of ASCII.

    bool queryModelInfoByType(std::vector<QJSModel>& out, int gid, int type) const;
    bool queryModelInfoByFuzzyName(std::vector<QJSModel>& out, int gid, const std::string& text) const;
    bool queryModelInfoByFuzzyEName(std::vector<QJSModel>& out, int gid, const std::string& text) const;
    bool queryModelInfoByCaseFuzzyName(std::vector<QJSModel>& out, int gid, const std::string& text) const;
    bool queryModelInfoByCaseFuzzyEName(std::vector<QJSModel>& out, int gid, const std::string& text) const;
    bool queryFacilityInfoByType(std::vector<QJSFacility>& out, int gid, int type) const;
    bool queryExternalModelInfoByType(std::vector<QJSExternalModel>& out, int gid, int type) const;
    bool queryExternalModelInfoByFuzzyName(std::vector<QJSExternalModel>& out, int gid, const std::string& text) const;
    bool queryExternalModelInfoByCaseFuzzyName(std::vector<QJSExternalModel>& out, int gid,
                                               const std::string& text) const;
    /// Finds the external models whose whole footprint, or else whose position, lies in or on the open ring `polygon`.
    bool queryExternalModelInfoByPolygon(std::vector<QJSExternalModel>& out, int gid,
                                         const std::vector<Vec2d>& polygon) const;

    // Searches by distance: what lies closer than `radius`, nearest first, ties in list order.

    /// Replaces both outputs. Measures to the outline, ignoring holes. The room around `centre` has distance 0, but is
    /// found only when one of its walls is within the radius.
    bool queryModelInfoByCircle(std::vector<QJSModel>& models, std::vector<float>& distances, int gid,
                                const Vec2d& centre, float radius) const;
    /// Appends to both outputs.
    bool queryFacilityInfoByCircle(std::vector<QJSFacility>& facilities, std::vector<float>& distances, int gid,
                                   const Vec2d& centre, float radius) const;

    // Measures

    /// The distance to the nearest edge of the item's outlines; FLT_MAX when it has none.
    [[nodiscard]] float calcDistancePolygon(const GeoItem& item, const Vec2d& point) const;
    /// The distance to the farthest edge of the item's outlines; FLT_MIN when it has none.
    [[nodiscard]] float calcDistancePolygonFar(const GeoItem& item, const Vec2d& point) const;
    /// The distance to the item's first point; FLT_MAX when it has none.
    [[nodiscard]] float calcDistancePoint(const GeoItem& item, const Vec2d& point) const;
    /// 1 inside the item's first outline and 0 outside; format 2 may also give 2, for a point on an edge.
    [[nodiscard]] unsigned ptInGeo(const GeoItem& item, const Vec2d& point) const;
    /// The even-odd test against the first `count` coordinates of `ring`.
    [[nodiscard]] static bool ptInPolygonCoordinate(const std::vector<geos::geom::Coordinate>* ring, const Vec2d& point,
                                                    unsigned count);
    /// Upper-cases the ASCII letters before the first zero byte.
    static void caseString(std::string& text);

    // Writing

    /// Starts a container with this header and no buffers. `path` must not be empty, but only `save` writes a file.
    bool create(const char* path, const QJSMapConfig& config);
    /// Each appends a buffer, and makes its message the one that queries see. False without a container.
    bool insertScene(QJProtobufData block, QJProtobufParas paras);
    bool insertFloorData(int gid, QJProtobufData block, QJProtobufParas paras);
    /// False unless the whole container reached the file.
    bool save(const char* path) const;

private:
    /// By floor id, an upper-cased text for each item of a business list, in list order.
    using CaseMap = std::map<int, std::vector<std::string>>;

    /// For those lists of a floor that are searched by eid.
    struct EidIndexes {
        EidIndex labelGeos;
        EidIndex facilityGeos;
        EidIndex externalModelGeos;
        EidIndex facilityBizs;
    };

    void replaceContents(const QJProtobufData& block);
    void storeFloorMessage(int gid, int btype, const QJProtobufData& block);
    void storeFloorGeo(int gid, std::unique_ptr<protobuf::FloorGeo> geo);
    /// Drops the floor's upper-cased names: follow it with `updateCaseMap`.
    void storeFloorBiz(int gid, std::unique_ptr<protobuf::FloorBiz> biz);

    /// A floor without the message reads as one whose lists are all empty.
    [[nodiscard]] const protobuf::FloorGeo& geoOrEmpty(int gid) const;
    [[nodiscard]] const protobuf::FloorBiz& bizOrEmpty(int gid) const;
    [[nodiscard]] const EidIndexes& indexesOf(int gid) const;

    [[nodiscard]] std::optional<Vec3d> positionOf(const GeoItem& item) const;
    /// Writes the position of `item`, which may be null, if there is one.
    bool readPosition(const GeoItem* item, Vec2d& out) const;
    /// Closed outlines that hold the edges of all the item's parts. The first is the first part's, empty if unreadable.
    [[nodiscard]] std::vector<MapPoints> outlinesOf(const GeoItem& item) const;
    /// The points of an external model without the last, or else its position; empty when it has neither.
    [[nodiscard]] MapPoints footprintOf(const GeoItem& item) const;
    [[nodiscard]] static float distanceToOutlines(const std::vector<MapPoints>& outlines, const Vec2d& point);
    [[nodiscard]] unsigned locateInOutlines(const std::vector<MapPoints>& outlines, const Vec2d& point) const;

    WktReader wktReader_;
    std::unique_ptr<protobuf::Map> mapMessage_;
    std::unique_ptr<protobuf::Scene> sceneMessage_;
    int dataVersion_ = kNoDataVersion;
    PerFloor<protobuf::FloorGeo> floorGeos_;
    PerFloor<protobuf::FloorBiz> floorBizs_;
    PerFloor<protobuf::FloorNavi> floorNavis_;
    std::map<int, EidIndexes> eidIndexes_;
    CaseMap modelNameCase_;
    CaseMap modelENameCase_;
    CaseMap externalModelNameCase_;
};
