#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "database/Messages.h"
#include "database/PackedGeometry.h"
#include "database/WktReader.h"
#include "navigation/graph/QJNaviGraph.h"

class QJDataBaseComplier;

/// Zones by floor id.
using NaviZoneMap = std::map<int, NaviZones>;

/// Builds one navigation graph per floor from a map file, and reads zone files. A damaged element is left out.
///
/// The readers of one floor go by the data format of the map last opened. Whole maps may be loaded from any thread:
/// a host opens its planner in the background while its GL thread loads the roads to draw.
class QJNaviDataLoader {
public:
    static QJNaviDataLoader* instance();
    virtual ~QJNaviDataLoader() = default;

    // Whole maps. A floor with nodes and roads gets a graph, replacing any that `graphs` holds for it. The answer is
    // false only when the file cannot be read; a file that is no map has no floors.

    bool dataLoad(NaviGraphMap& graphs, const char* path);
    bool dataLoad(std::unique_ptr<QJDataBaseComplier> database, NaviGraphMap& graphs);
    /// Also gives `zones` a second set of each graph's zones.
    bool loadNaviDatas(NaviZoneMap& zones, NaviGraphMap& graphs, const char* path);

    /// Gives every escalator node the joined floor lists of all flights with the same `liftKeyOf`.
    static void processQJNaviNode(const NaviGraphMap& graphs);

    // One floor. Any message may be null. Each reader replaces `out`, or answers false when its list is missing or
    // empty.

    /// Null without nodes or without roads.
    [[nodiscard]] NaviGraphRef loadGraph(const protobuf::FloorNavi* navi, const protobuf::FloorGeo* geo,
                                         const protobuf::FloorBiz* biz) const;
    bool loadQJNaviNodes(const protobuf::FloorNavi* navi, NaviNodes& out) const;
    bool loadQJNaviRoads(const protobuf::FloorNavi* navi, NaviRoads& out) const;
    /// False also when no zone is usable.
    bool loadQJNaviZones(int groupId, const protobuf::FloorNavi* navi, NaviZones& out) const;
    bool loadQJNaviObstructModels(const protobuf::FloorGeo* geo, const protobuf::FloorBiz* biz,
                                  NaviObstructs& out) const;
    bool loadQJNaviObstructExtents(const protobuf::FloorGeo* geo, const protobuf::FloorBiz* biz,
                                   NaviObstructs& out) const;
    /// Appends the door lists as they are stored.
    static bool loadQJNaviModels(const protobuf::FloorNavi* navi, std::vector<QJNaviModel>& out);
    /// Positions count values, not points. Empty for a damaged range.
    [[nodiscard]] static std::vector<Vec2d> loadPtsFromArray(const PackedValues& pts, int start, int end);

    // Zone files: {"navizones": [{"groupID": 1, "zones": [{"id": 10, "type": 0, "coords": [x0, y0, x1, y1, ...]}]}]}

    /// A group with zones replaces its floor's list. False when the file has no member `key`, or `zones` ends up empty.
    static bool loadNaviZones(NaviZoneMap& zones, const char* path, const std::string& key = "navizones");

private:
    [[nodiscard]] bool storesWkt() const { return fileVersion_ == kWktDataVersion; }

    bool loadFile(const char* path, NaviGraphMap& graphs, NaviZoneMap* zones);
    void loadFloors(const QJDataBaseComplier& database, NaviGraphMap& graphs, NaviZoneMap* zones);

    template <class Message>
    [[nodiscard]] std::optional<Vec2d> pointOf(const Message& message) const;
    /// The outline and then the holes, closed as stored; empty for a damaged item.
    [[nodiscard]] MapRings ringsOf(const protobuf::FloorGeo_GeneralGeoInfo& item) const;

    std::mutex loading_;
    WktReader wktReader_;
    int fileVersion_ = kNoDataVersion;
};

// The same loads through the process-wide loader.

bool QJLoadNaviGraph(const char* path, NaviGraphMap& graphs);
bool QJLoadNaviDatas(const char* path, NaviGraphMap& graphs, NaviZoneMap& zones);
bool QJLoadNaviZones(const char* path, NaviZoneMap& zones);
bool QJLoadNaviZones(const char* path, NaviZoneMap& zones, const std::string& key);

/// The first label with this eid, or null.
[[nodiscard]] const protobuf::FloorGeo_GeneralGeoInfo* queryLabelGeo(const protobuf::FloorGeo* geo, int eid);
