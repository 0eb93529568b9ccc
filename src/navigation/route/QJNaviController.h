#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "navigation/floor/QJNaviOneFloorDijkstra.h"
#include "navigation/graph/QJNaviExtentNode.h"
#include "navigation/route/QJRouteCalcResult.h"
#include "navigation/route/QJRouteSetting.h"

/// Plans routes across the floors of one map, one query at a time.
///
/// Every region of every floor is a node of an outline graph, linked to those that its lifts reach. A query first finds
/// the sequence of regions, counting only lift types and floors. It then walks that sequence, takes the best lift that
/// can be reached in each region, and leaves the ways between them to the floors' planners.
class QJNaviController {
public:
    /// A floor id and the nodes of one passage over that floor.
    using Leg = std::pair<int, NaviNodes>;
    using Regions = std::vector<QJNaviExtentNode*>;
    using Lifts = std::vector<QJNaviLiftNode*>;

    /// Shares the graphs, and slices them in place.
    explicit QJNaviController(const NaviGraphMap& graphs);

    // Queries (QJNaviControllerRoutes.cpp)

    /// After `kTooClose`, `getRouteCalcResult` gives the route before; after `kNoPath`, the legs found so far.
    QJRouteCalcType routeCalculate(int fromGroupId, const Vec2d& from, int toGroupId, const Vec2d& to,
                                   const QJRouteSetting& setting);
    /// The same, with the two flags of the last setting.
    QJRouteCalcType routeCalculate(int fromGroupId, const Vec2d& from, int toGroupId, const Vec2d& to,
                                   QJRouteRoadCalcMode mode, QJRouteCrossGroupPriority priority);
    /// Makes these points the route, floor by ascending floor. Empty lists and unknown floors are skipped.
    QJRouteCalcType assignRoutes(const std::map<int, std::vector<Vec2d>>& routes);
    /// Forgets the legs, and returns every floor's planner to idle.
    void restoreSettings();

    // Results (QJNaviControllerResults.cpp)

    /// Every leg that walks, with a one-node result on either side of each ride between them. Built once per route.
    std::vector<QJRouteCalcResult> getRouteCalcResult();
    /// The one-node result at which the ride after a leg begins.
    [[nodiscard]] static QJRouteCalcResult beginTransitionRoute(const Leg& leg);
    /// The one-node result at which the ride before a leg ends.
    [[nodiscard]] static QJRouteCalcResult endTransitionRoute(const Leg& leg);

    // These read only what a successful query or `getRouteCalcResult` has built, and answer false without it.

    /// Appends the floor of every result, so floors repeat.
    bool getRouteCalculateGroups(std::vector<int>& groups) const;
    bool getRouteCalculateAllLength(double& length) const;
    /// The floor's first result. On a floor that is entered by lift, that is one node and no length.
    bool getRouteCalculateNodes(int groupId, double& length, NaviNodes& nodes) const;
    /// Appends all results.
    bool getRouteCalculateResult(std::vector<QJRouteCalcResult>& results) const;

    // Run-time obstructions (QJNaviControllerObstructions.cpp)

    /// Replaces the obstructions of each floor that the list mentions, unless they are equal to those it has.
    void setObstructions(const NaviObstructions& obstructions);
    [[nodiscard]] static bool isObstructionsDifferent(const NaviObstructions& a, const NaviObstructions& b);
    static void deleteObstructions(NaviObstructions& obstructions) { obstructions.clear(); }
    /// Hands the last setting's `obstructEnabled` to every floor's planner.
    void setObstruct();
    /// Forgets which obstructions were set. The floors stay obstructed.
    void clearObstructionsMap() { obstructionsMap_.clear(); }

    // Regions and lifts (QJNaviController.cpp)

    [[nodiscard]] const FloorPlanners& floorPlanners() const { return floorZoneDijkstras_; }
    [[nodiscard]] QJNaviExtentNode* queryExtentNode(int groupId, int extentId) const;
    [[nodiscard]] const std::vector<QJNaviRoad>& extentRoads() const { return extentRoads_; }
    [[nodiscard]] const Regions& extentSequence() const { return extentSequence_; }

    /// Links the regions for this priority. If it links none, the links before stay in force.
    void switchPriorityTo(QJRouteCrossGroupPriority priority);
    /// Whether a lift joins the regions under the current priority, and at what cost per floor.
    bool checkConnection(const QJNaviExtentNode* from, const QJNaviExtentNode* to, double& cost) const;
    /// On success, `extentSequence` runs from the end region back to the start region.
    QJRouteCalcType predictExtentSequence(int fromGroupId, int fromExtentId, int toGroupId, int toExtentId);
    /// Appends the pairs of departure and arrival, best first: lifts in the zone of `passPoint`, then the shortest
    /// straight way from there over the lift to the query's end, less the priority's bonus.
    bool predictConnectedLifts(QJNaviExtentNode* from, const QJNaviExtentNode* to, const Vec2d& passPoint,
                               Lifts& fromLifts, Lifts& toLifts) const;

    /// Every way to extend `path` over `depth` new regions and then to `target`. At depth 0, `path` itself is extended.
    std::vector<Regions> enlarge_extent_node_num(Regions& path, QJNaviExtentNode* target, int depth) const;
    /// Replaces the last path that ends with `node` by all its extensions, without repeats, to `target`.
    void enlarge_connected_nodes_norepeat(const QJNaviExtentNode* node, const QJNaviExtentNode* target,
                                          std::vector<Regions>& paths) const;
    /// The sequences with the number of floors that each rides, fewest first.
    [[nodiscard]] static std::vector<std::pair<float, Regions>> calc_sort_outlines_dist(
        const std::vector<Regions>& sequences);
    [[nodiscard]] static bool has_adj_nodeId(const std::vector<NaviLink>& adjacent, const QJNaviNode* node);
    [[nodiscard]] static bool has_extent_node(const Regions& regions, const NaviLink& link);

private:
    // Construction, in order
    void createExtentNodes(const NaviGraphMap& graphs);
    /// False, with the links left as they were, when the priority links no regions.
    bool connectExtentRoads();
    void makeOutlineAnalyser();
    void createFloorZoneDijkstras(const NaviGraphMap& graphs);

    [[nodiscard]] QJNaviOneFloorDijkstra* plannerOf(int groupId) const;
    [[nodiscard]] const std::vector<NaviLink>& linksFrom(const QJNaviExtentNode& region) const;

    /// The region around a point, or null; also finds the model around it.
    QJNaviExtentNode* locate(int groupId, const Vec2d& point, NaviObstructRef& model) const;
    QJRouteCalcType routeWithinRegion(QJNaviExtentNode& region, QJRouteRoadCalcMode mode);
    QJRouteCalcType routeOutAndBack(QJNaviExtentNode& region, QJRouteRoadCalcMode mode);
    QJRouteCalcType routeBetweenRegions(const QJNaviExtentNode& from, const QJNaviExtentNode& to,
                                        QJRouteRoadCalcMode mode);
    /// Builds the legs along `extentSequence_`.
    bool buildLegs(QJRouteRoadCalcMode mode);
    const QJNaviLiftNode* rideOnFrom(size_t step, const QJNaviLiftNode* arrival, QJRouteRoadCalcMode mode);
    /// Plans one passage and appends it. `From` and `To` are points or nodes.
    template <class From, class To>
    QJRouteCalcType addLeg(int groupId, const From& from, const To& to, QJRouteRoadCalcMode mode);

    void buildResults();
    void cutAtEndModel(QJRouteCalcResult& result);

    FloorPlanners floorZoneDijkstras_;
    /// A region's id is its index.
    std::vector<NaviRef<QJNaviExtentNode>> extentNodes_;
    std::vector<QJNaviRoad> extentRoads_;
    /// Null as long as no regions have been linked.
    std::unique_ptr<QJNaviDijkstra> outlineAnalyser_;
    std::map<int, NaviObstructions> obstructionsMap_;

    // The last query
    QJRouteSetting setting_;
    QJRouteCrossGroupPriority priority_ = QJRouteCrossGroupPriority::kDefault;
    Vec2d startPoint_;
    Vec2d endPoint_;
    NaviObstructRef startModel_;
    NaviObstructRef endModel_;
    Regions extentSequence_;
    std::vector<Leg> floorRoutes_;
    std::vector<QJRouteCalcResult> routeCalcResults_;
};
