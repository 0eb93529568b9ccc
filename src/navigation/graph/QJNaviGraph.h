#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "navigation/graph/IdMap.h"
#include "navigation/graph/QJNaviNode.h"
#include "navigation/graph/QJNaviObstruct.h"
#include "navigation/graph/QJNaviRoad.h"
#include "navigation/graph/QJNaviZone.h"

class QJNaviExtentNode;
class QJNaviGraph;
class QJNaviObstruction;

using NaviGraphRef = NaviRef<QJNaviGraph>;
/// Graphs by floor id or by zone id.
using NaviGraphMap = std::map<int, NaviGraphRef>;

/// From an id to the index in a graph's list.
using NaviIndexMap = IdMap<int>;

/// One way to leave a node.
struct NaviLink {
    int nodeId;
    double cost;
};

/// From a node's id to its links, in the order in which a search tries them.
using NaviAdjList = IdMap<std::vector<NaviLink>>;

struct NodeDistance {
    double distance;
    QJNaviNode* node;
};

bool NodeDistanceFunc(const NodeDistance& a, const NodeDistance& b);

/// A road that an obstruction cuts or covers.
struct ObstructRoad {
    QJNaviRoad* road;
    /// The crossings from the road's start on; none for a covered road.
    std::vector<Vec2d> points;
    int index;
};

/// The navigation network of a floor or of one of its zones, or the outline graph of a building's regions.
///
/// A graph owns its roads and zones, and shares its nodes and obstructs: it holds one reference on each that it lists.
/// It does not keep its id maps and adjacency up to date; whoever edits a list rebuilds or edits those too.
class QJNaviGraph : public NaviShared {
public:
    /// The region id of a point that lies in no extent.
    static constexpr int kNoExtent = -1;

    /// Nodes and roads are sorted by id; equal ids keep their order.
    QJNaviGraph(NaviNodes nodeList, NaviRoads roadList, bool vertexLenEnabled);
    QJNaviGraph(NaviNodes nodeList, NaviRoads roadList, NaviObstructs models, NaviObstructs extents,
                bool vertexLenEnabled);
    QJNaviGraph(NaviNodes nodeList, NaviRoads roadList, NaviObstructs models, NaviObstructs extents, NaviZones zoneList,
                bool vertexLenEnabled);
    QJNaviGraph(const std::vector<NaviRef<QJNaviExtentNode>>& regions, NaviRoads roadList, bool vertexLenEnabled);
    /// A deep copy without zones, id maps and adjacency. Its obstructs lose what an obstruct's copy loses.
    explicit QJNaviGraph(const QJNaviGraph* other);

    // Ids

    /// Of equal ids, the last index wins.
    void createNodeMap();
    void createRoadMap();
    bool calcIdxByNodeID(int id, int& index) const;
    bool calcIdxByRoadID(int id, int& index) const;

    /// Makes new ids follow the largest in use.
    void calMaxNodeId();
    void calMaxRoadId();
    void setBaseNodeId(int id) { baseNodeId_ = id; }
    void setBaseRoadId(int id) { baseRoadId_ = id; }
    [[nodiscard]] int getBaseRoadId() const { return baseRoadId_; }
    /// Whether that many new ids are left. Once they run out, the largest int is handed out again and again.
    [[nodiscard]] bool hasSpareIds(int nodeCount, int roadCount) const;
    int newNodeId();
    int newRoadId();

    /// Appends a node with the id -2, then -3 and so on, without entering it in `nodeMap`.
    QJNaviNode* newTempNode();
    [[nodiscard]] size_t getVertexSize() const { return nodes.size(); }

    // Adjacency. Costs are the roads' lengths at the time of the call.

    void makeUpAdjList(bool alsoReverse);
    void makeUpReverseAdjList();
    /// Appends the links of one road to `adjList`.
    void linkRoad(const QJNaviRoad& road);
    /// Gives the road's length to every link that joins its ends in a direction that it may be travelled in.
    void updateLinkCosts(const QJNaviRoad& road);

    // Editing

    /// A graph over the same nodes in which every road is straight and runs the other way.
    [[nodiscard]] NaviGraphRef transpose() const;
    /// Drops null nodes, roads and models, then resets the id counters and rebuilds the id maps.
    void simplify();
    /// Replaces the roads, neither sorting nor mapping them. The old ones are deleted or handed back.
    NaviRoads resetRoads(NaviRoads roadList, bool deleteOld);
    /// Replaces the zones with one for each extent, then one for each model.
    void obstructsToZones();
    /// Clears the nodes' `mark` and the matrix.
    void reset();

    void printNodeInfos() const;
    void printRoadInfos() const;

    // The matrix of costs from node id to node id, for ids from 0 to the number of nodes. It takes quadratic memory,
    // and no planner needs it. These do nothing unless the graph was made with it enabled.

    void lazyinitVertexLen();
    void initVertexLen(QJRouteRoadCalcMode mode);
    void resetVertexLen();
    void releaseVertexLen();
    [[nodiscard]] const std::vector<std::vector<float>>& getVertexLen() const { return vertexLen_; }

    // Zones, regions and obstructs. Of several zones or regions that hold a point, the first counts.

    [[nodiscard]] QJNaviZone* getZone(int id) const;
    [[nodiscard]] QJNaviZone* queryZoneByPoint(const Vec2d& p) const;
    [[nodiscard]] int queryContainExtentId(const Vec2d& p) const;
    /// Also true when neither point lies in any.
    [[nodiscard]] bool inSameExtent(const Vec2d& a, const Vec2d& b) const;
    /// The smallest extent or model that holds `p`, border included, and its area; null and 0 for none.
    QJNaviObstruct* findObstruct(const Vec2d& p, double& area) const;
    /// The same for models that hold `p` strictly inside.
    QJNaviObstruct* findModel(const Vec2d& p, double& area) const;
    /// Runs `block` of every model in turn; the sum of the answers, wrapped.
    int8_t obstructOperation(Vec2d& a, Vec2d& b) const;
    void queryRoadsByObstruction(const QJNaviObstruction* obstruction, std::vector<ObstructRoad>& out) const;

    // Entrances: the nodes that serve as `type`. Like the road and lift queries below, these answer false and leave
    // their outputs alone when they find nothing or the graph has no nodes or no roads.

    /// All of them, nearest first.
    bool queryEntranceNodesByPoint(const Vec2d& p, QJEntranceNodeType type, std::vector<QJNaviNode*>& out) const;
    bool queryEntranceCoordByPoint(const Vec2d& p, QJEntranceNodeType type, Vec2d& out) const;
    /// The first one ahead in the direction of travel, or else the one least behind.
    bool queryEntranceCoordByDirect(const Vec2d& from, const Vec2d& to, QJEntranceNodeType type, Vec2d& out) const;

    // Roads. `*road` must be null on entry.

    /// The nearest open road that starts in the region of `p`, its point nearest to `p`, and its end nearer to that.
    /// False in region 0.
    bool queryNearestSameExtentElementByPoint(const Vec2d& p, QJNaviRoad** road, QJNaviNode** node, Vec2d& foot) const;
    /// The same for two-way roads only; from region 0 every region counts.
    bool queryNearestSameExtentElementByPoint_processForbid(const Vec2d& p, QJNaviRoad** road, QJNaviNode** node,
                                                            Vec2d& foot) const;

    // Lifts

    /// Those in the region of `p` (any, from region 0) that serve the floor, nearest first.
    bool querySameExtentLiftNodesByPoint(const Vec2d& p, int floorId, std::vector<QJNaviNode*>& lifts,
                                         std::vector<float>& distances) const;
    /// The nearest that serves the floor, with a bonus for elevators and a greater one for escalators.
    bool queryNearestLiftNodeByPoint(const Vec2d& p, int floorId, QJNaviNode** out) const;
    bool queryNearestLiftNodeByPointAndObstructExtent(const Vec2d& p, int floorId, const QJNaviObstruct* region,
                                                      QJNaviNode** out) const;
    /// The first lift node whose flag has the same `liftKeyOf`.
    bool queryLiftNodeByID(int liftId, QJNaviNode** out) const;
    /// Appends, and answers whether `out` holds any.
    bool queryLiftNodes(std::vector<QJNaviNode*>& out) const;
    /// Likewise; needs no roads.
    bool queryLiftNodeByType(QJNaviLiftType type, std::vector<QJNaviNode*>& out) const;

    // Connectivity, read from the roads rather than from `adjList`

    void getAdjNodes(int nodeId, std::vector<int>& adjacent, std::vector<int>& roadIds) const;
    /// Needs a current `roadMap`.
    [[nodiscard]] bool isConnect(int fromId, int toId) const;

    NaviNodes nodes;
    NaviRoads roads;
    NaviObstructs obstructModels;
    NaviObstructs obstructExtents;
    NaviZones zones;

    NaviIndexMap nodeMap;
    NaviIndexMap roadMap;
    NaviAdjList adjList;
    /// For each node, the links that lead into it.
    NaviAdjList reverseAdjList;

private:
    [[nodiscard]] bool hasNetwork() const { return !nodes.empty() && !roads.empty(); }

    bool vertexLenEnabled_;
    std::vector<std::vector<float>> vertexLen_;
    int baseNodeId_ = 0;
    int baseRoadId_ = 0;
    int tempNodeId_ = -1;
};

/// Deletes a graph that nobody refers to.
void ReleaseQJNaviGraph(QJNaviGraph* graph);
