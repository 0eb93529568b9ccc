#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "navigation/floor/Adherence.h"
#include "navigation/floor/GraphIndex.h"
#include "navigation/graph/QJNaviGraph.h"
#include "navigation/graph/QJNaviObstruction.h"
#include "navigation/search/QJNaviDijkstra.h"

/// How a road has been split during one query. The leaves are the pieces that now make it up.
struct TempRoadBiTree {
    explicit TempRoadBiTree(const QJNaviRoad* piece) : road(piece) {}

    const QJNaviRoad* road;
    std::unique_ptr<TempRoadBiTree> left;
    std::unique_ptr<TempRoadBiTree> right;
};

enum class QJVariableRoadHinder : int { kOpen = 0, kHindered = 1 };

/// Plans routes on one floor.
///
/// The floor is cut into one graph for each zone and one for the rest, which meet at doors on the zones' borders. A
/// query joins its free ends to the roads by temporary nodes and roads, and then searches up to three of those graphs.
/// All that a query adds stays until `restoreSettings`, which must run before the next one.
///
/// A `zoneId` is the id of one of the floor's zones or `QJNaviZone::kRestOfFloor`. While obstructions are enabled, it
/// stands for the obstructed copy of that graph, if there is one.
class QJNaviOneFloorDijkstra {
public:
    using Searches = std::map<int, std::unique_ptr<QJNaviDijkstra>>;

    /// Slices `graph` in place, so a graph serves one planner only.
    explicit QJNaviOneFloorDijkstra(QJNaviGraph* graph);
    ~QJNaviOneFloorDijkstra();
    QJNaviOneFloorDijkstra(const QJNaviOneFloorDijkstra&) = delete;
    QJNaviOneFloorDijkstra& operator=(const QJNaviOneFloorDijkstra&) = delete;

    // Graphs, zones and models (QJNaviOneFloorDijkstra.cpp)

    /// Undoes all that queries have added or opened.
    void restoreSettings();

    /// The floor's graph: all its nodes, models, regions and zones, and the roads outside the zones.
    [[nodiscard]] QJNaviGraph* navi_graph() const { return naviGraph_.get(); }
    /// Null for an unknown id.
    [[nodiscard]] QJNaviGraph* getZoneIDGraph(int zoneId) const;
    [[nodiscard]] QJNaviDijkstra* getZoneIDSimpleDijkstra(int zoneId) const;
    [[nodiscard]] QJNaviZone* getZoneById(int id) const { return naviGraph_->getZone(id); }

    /// Cuts one zone out of `graph`, with ids from the floor's counters; see `ZoneSlicer`.
    [[nodiscard]] NaviGraphRef sliceGraph(QJNaviGraph* graph, QJNaviZone* zone);
    int generateNodeID() { return naviGraph_->newNodeId(); }
    int generateRoadID() { return naviGraph_->newRoadId(); }
    /// The first index below `count` with that id, or all ones.
    [[nodiscard]] static unsigned getIndexFromID(const NaviNodes& nodes, unsigned count, int id);

    [[nodiscard]] int calcZoneIdByCoord(const Vec2d& p) const;
    [[nodiscard]] int queryExtentIdByCoord(const Vec2d& p) const { return naviGraph_->queryContainExtentId(p); }
    /// Whether `p` lies in a region. If so, writes its id and the smallest model around `p`, or null.
    bool isPointReachable(const Vec2d& p, int& extentId, QJNaviObstruct** model) const;
    /// Whether `p` lies strictly inside an enter-only model of its zone; writes the first such.
    bool isPointInPNTModel(const Vec2d& p, QJNaviObstruct*& model) const;
    [[nodiscard]] static RingLocation isPointInZone(const QJNaviZone* zone, const Vec2d& p) { return zone->locate(p); }
    static bool intersectZoneViaSegment(const QJNaviZone* zone, const Vec2d& a, const Vec2d& b, Vec2d& out);

    /// The roads inside an enter-only model cost their straight length when open, and a hundred times that otherwise.
    void switchVariableHinderTo(int zoneId, const QJNaviObstruct* model, QJVariableRoadHinder state);

    // Routes (QJNaviOneFloorDijkstraRoutes.cpp)

    /// The models around the free ends, as `isPointReachable` finds them. Set them before each query.
    NaviObstructRef startModel;
    NaviObstructRef endModel;

    QJRouteCalcType routeCalculate(const Vec2d& from, const Vec2d& to, QJRouteRoadCalcMode mode);
    QJRouteCalcType routeCalculate(const Vec2d& from, QJNaviNode* to, QJRouteRoadCalcMode mode);
    QJRouteCalcType routeCalculate(QJNaviNode* from, const Vec2d& to, QJRouteRoadCalcMode mode);
    QJRouteCalcType routeCalculate(QJNaviNode* from, QJNaviNode* to, QJRouteRoadCalcMode mode);
    /// Searches between the ends of the current query. Each door on the way is listed twice in a row.
    QJRouteCalcType executeRouteCalculation();
    /// Makes these points the route, without a search. False, with nothing changed, for no points.
    bool assigneRoute(const std::vector<Vec2d>& points);
    /// Replaces `out` with copies of the route's nodes, from start to end. False when there is no route.
    bool getRouteCalculateResult(NaviNodes& out) const;

    /// The zone's nearest door in a straight line that serves as `type`, reachable or not. A door of an enter-only
    /// model counts only from inside that model.
    [[nodiscard]] QJNaviNode* findNearZoneDoor(const Vec2d& point, int zoneId, QJEntranceNodeType type) const;

    // Debug output (QJNaviOneFloorDijkstraPrinting.cpp): the temporary parts of a graph, or of every zone's.

    static void printGraphData(const QJNaviGraph* graph);
    void printZonIDGraphData() const;

    // Joining free points to roads (QJNaviOneFloorDijkstraAttaching.cpp)

    /// Joins a free node to the exits of `model` if it has walls that can be passed, and else to the roads in sight.
    /// A null `zone` is the rest of the floor. The flag makes no difference.
    QJRouteCalcType prepareRouteCalcuation(const QJNaviObstruct* model, const QJNaviZone* zone, QJNaviNode* node, bool);

    static bool quickRayIntersect(const Vec2d& origin, int angle, const Vec2d& a, const Vec2d& b, Vec2d& hit);
    /// Casts one ray, which passes the walls of `model` and of the models around it. True when the nearest permanent
    /// road on it lies behind no other wall.
    bool calcNearestAdherence(int zoneId, const Vec2d& point, Adherence& adherence, int angle, const Vec2d& ref,
                              const QJNaviObstruct* model) const;
    /// Replaces the queue's content with the hits of one ray every `step` degrees.
    void calcExpectedAdherance(int zoneId, const Vec2d& point, const Vec2d& ref, AdherenceQueue& queue, int step,
                               const QJNaviObstruct* model) const;
    /// The same hits by road, nearest to `ref` first.
    [[nodiscard]] AdherenceMap seekNearRoads(int zoneId, const Vec2d& point, const Vec2d& ref, int step,
                                             const QJNaviObstruct* model) const;
    /// By ascending road id, then list position.
    [[nodiscard]] static std::vector<RoadAdherences> mapAdhsToVector(const AdherenceMap& adherences);
    /// Where to join a road: at the perpendicular foot if that is in sight, else at the hits next to it on either side.
    /// Reorders `hits` and writes their joint angles.
    std::vector<Adherence> exploreUprightLikelyJoints(int zoneId, const Vec2d& point, QJNaviRoad* road,
                                                      std::vector<Adherence>& hits, const QJNaviObstruct* model) const;
    static void printRoadAdherences(const AdherenceMap& adherences);

    /// Whether a-b crosses no region's edge, and no wall but at its own ends or of the model `except`.
    [[nodiscard]] bool isTwoPointsConnectedDirectly(const Vec2d& a, const Vec2d& b, const QJNaviObstruct* except) const;
    /// Whether a-b crosses the outline farther than 0.001 from `b`.
    [[nodiscard]] static bool isModelCrossLine(const QJNaviObstruct* model, const Vec2d& a, const Vec2d& b);
    [[nodiscard]] static std::vector<FootPoint> calc_model_foot_points(const QJNaviObstruct* model, const Vec2d& point);
    /// The feet that are in sight.
    [[nodiscard]] std::vector<FootPoint> calc_road_foot_points(int zoneId, const Vec2d& point,
                                                               const QJNaviObstruct* model) const;

    // Temporary nodes and roads (QJNaviOneFloorDijkstraTemporaries.cpp). What these return belongs to the zone's graph.

    /// The id that `newTmpId` gives next: -1, -2 and so on in each query.
    [[nodiscard]] int tmpId() const { return nextTmpId_; }
    int newTmpId() { return nextTmpId_--; }

    QJNaviNode* insertTempIsolatedNode(int zoneId, const Vec2d& point);
    /// Joins a new node to the ends of the piece of `road` that covers the point. The road itself stays.
    QJNaviNode* insertTempNodeToRoad(int zoneId, const Vec2d& point, const QJNaviRoad* road);
    /// The same, or for good. Null when the floor has run out of permanent ids.
    QJNaviNode* insertNodeToRoad(int zoneId, const Vec2d& point, const QJNaviRoad* road, bool temporary);
    /// A straight road. Null when it would cross a recorded one anywhere but at `from`, or no id is left for it.
    QJNaviRoad* joinTwoNodes(int zoneId, const QJNaviNode* from, const QJNaviNode* to, NaviSegEntry entry,
                             bool temporary, bool record);
    /// A new node with a two-way road to `node`.
    QJNaviNode* joinTmpPointToNode(int zoneId, const Vec2d& point, const QJNaviNode* node);
    /// Joins `node` to every half road on which its perpendicular foot is in sight.
    void insertToUnattachedTempRoads(int zoneId, const QJNaviNode* node);

    // Single steps of `restoreSettings`; finish with that before the next query.

    /// Deletes the temporary nodes and roads of one graph, but not their links.
    void clr_tmp_pts_segs(int zoneId);
    /// Removes the links from and to temporary nodes.
    static void clear_tmp_adjList_map(const Searches& searches);
    void clr_tmp_adjList();
    static void releaseTmpBiTree(std::unique_ptr<TempRoadBiTree>& tree) { tree.reset(); }

    // Run-time obstructions (QJNaviOneFloorDijkstraObstructions.cpp)

    /// Replaces the obstructions, and applies them to copies of the graphs that they touch. Ends the current query.
    void setObstructions(NaviObstructions obstructions);
    void clearObstructionsData();
    /// Chooses between the obstructed copies and the plain graphs. On at first.
    void enableObstruct(bool on) { obstructEnabled_ = on; }

    /// The rest of the floor, and every zone whose rectangle meets the obstruction's.
    void calcObsZoneIDs(const QJNaviObstruction* obstruction, std::vector<int>& zoneIds) const;
    /// Closes the roads that the obstruction meets, adds their outer pieces, and adds it as an impassable model.
    void banBySingleObstruction(QJNaviGraph* graph, const QJNaviObstruction* obstruction);
    /// Adds a road between two new nodes, joined to nothing else.
    void insertNewObsRoad(const Vec2d& a, int idA, const Vec2d& b, int idB, NaviSegEntry entry, QJNaviGraph* graph);
    [[nodiscard]] static NaviGraphRef cloneGraph(const QJNaviGraph* graph);

private:
    enum class Attachment { kAttached, kFailed, kNothingInSight };
    using ModelsByZone = std::map<int, std::vector<QJNaviObstruct*>>;
    /// The joins of one free node to all that it sees: to feet, to ray hits or to doors.
    struct FreeNodeJoins {
        std::vector<const QJNaviNode*> refused;
        bool anyMade = false;

        [[nodiscard]] bool anyTried() const { return anyMade || !refused.empty(); }
    };

    static constexpr int kFirstTmpId = -1;

    // Construction, in order
    void segmentByZones();
    void assemblePassNotThroughModels();
    void assembleNotPassModels();
    void fitVariableRoadsToModel();
    void adjustNPModelRoads();
    [[nodiscard]] ModelsByZone modelsWithPass(QJNaviPass pass) const;
    void setVariableRoadCosts(QJNaviGraph& graph, const QJNaviObstruct& model, QJVariableRoadHinder state);

    /// An unknown zone id counts as the rest of the floor.
    [[nodiscard]] QJNaviDijkstra& searchOf(int zoneId) const;
    [[nodiscard]] QJNaviGraph& graphOf(int zoneId) const { return *searchOf(zoneId).graph(); }
    [[nodiscard]] GraphIndex& indexOf(const QJNaviGraph& graph) const;

    /// The zone's graph, noted for the next `restoreSettings`.
    QJNaviGraph& graphToEdit(int zoneId);
    void discardTemporaries();
    TempRoadBiTree& pieceCovering(const QJNaviRoad* road, const Vec2d& point);
    QJNaviNode* insertPermanentNodeToRoad(int zoneId, const Vec2d& point, const QJNaviRoad& road);

    Attachment attachFreeNode(int zoneId, const QJNaviNode& node, const Vec2d& ref, const QJNaviObstruct* model,
                              QJEntranceNodeType doorRole);
    bool joinToRoads(int zoneId, const QJNaviNode& node, const AdherenceMap& candidates, const QJNaviObstruct* model);
    bool joinToDoors(int zoneId, const QJNaviNode& node, const QJNaviObstruct& model, QJEntranceNodeType role);
    void joinOnRoad(int zoneId, const QJNaviNode& node, const Vec2d& point, const QJNaviRoad* road);
    void tryJoin(int zoneId, const QJNaviNode& node, const QJNaviNode& target, FreeNodeJoins& joins);
    /// Where the crossing rule refused every join, the node would be cut off from roads in plain sight (a join of the
    /// other end usually crosses them), so they are made regardless, in the same order.
    void insistOnRefusedJoins(int zoneId, const QJNaviNode& node, const FreeNodeJoins& joins);
    /// `joinTwoNodes` without the crossing rule.
    QJNaviRoad* addJoint(int zoneId, const QJNaviNode* from, const QJNaviNode* to, NaviSegEntry entry, bool temporary,
                         bool record);

    void beginQuery(const Vec2d& from, const Vec2d& to, QJRouteRoadCalcMode mode);
    Attachment attachStart();
    Attachment attachEnd();
    void openModelAround(const QJNaviNode& node, int zoneId);
    QJRouteCalcType searchLeg(int zoneId, const QJNaviNode* from, const QJNaviNode* to, NaviNodes& leg);
    QJRouteCalcType searchThroughDoors();

    NaviGraphRef naviGraph_;
    NaviGraphMap zoneGraphs_;
    Searches zoneDijkstras_;
    /// The enter-only ("pass not through") and the impassable ("not pass") models.
    ModelsByZone pntModels_;
    ModelsByZone npModels_;
    /// By the id of the enter-only model around them.
    std::map<int, std::vector<QJNaviRoad*>> variableRoads_;
    /// Made on first use, and dropped when a graph's permanent roads or models change.
    mutable std::map<const QJNaviGraph*, GraphIndex> indexes_;

    NaviObstructions obstructions_;
    bool obstructEnabled_ = true;
    NaviGraphMap obsZoneGraphs_;
    Searches obsZoneDijkstras_;

    // The current query
    int startZoneId_ = QJNaviZone::kNoZone;
    int endZoneId_ = QJNaviZone::kNoZone;
    NaviNodeRef startNode_;
    NaviNodeRef endNode_;
    QJRouteRoadCalcMode roadCalcMode_ = QJRouteRoadCalcMode::kLength;
    NaviNodes routeNodes_;
    int nextTmpId_ = kFirstTmpId;
    std::set<QJNaviGraph*> editedGraphs_;
    std::vector<std::pair<QJNaviGraph*, const QJNaviObstruct*>> openedModels_;
    std::vector<const QJNaviRoad*> tmpRoads_;
    std::vector<const QJNaviRoad*> tmpJoinRoads_;
    std::vector<std::unique_ptr<TempRoadBiTree>> tmpRoadTrees_;
};

/// Planners by floor id.
using FloorPlanners = std::map<int, std::unique_ptr<QJNaviOneFloorDijkstra>>;

/// Removes the node's links to temporary nodes, and answers whether it has no link left.
bool deleteTmpConnectionEntirely(NaviAdjList& adjacency, int nodeId);
/// Erases a temporary node's list, after doing the above for each of its neighbours and erasing those left empty.
void removeConnection(NaviAdjList& adjacency, int nodeId);
