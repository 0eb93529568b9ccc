/*
 * Ties a free point to nearby roads or doors, so that a route search can start or end there. Rays
 * leave the point at fixed angular steps, and each looks for the nearest road that no wall hides.
 * The hits are grouped by road, reduced to a perpendicular joint or the slanted hits beside it,
 * and turned into temporary nodes and joints. A walled or enter-only model falls back on its doors
 * when no road is in sight. Order matters, since a joint that crosses an earlier one is refused at
 * first.
 */
#include <algorithm>
#include <cstdio>

#include "foundation/geometry/Segments.h"
#include "navigation/floor/QJNaviOneFloorDijkstra.h"
#include "navigation/floor/SightRay.h"

namespace {

constexpr int kRayStep = 30;
constexpr int kFullTurn = 360;
constexpr double kLargestJointAngle = 270;
constexpr double kUprightTolerance = 1e-6;
constexpr double kOnWallTolerance = 1e-6;
// Compared with a squared length, so crossings within 0.001 of the end are passed over.
constexpr double kNearEndSquaredDistance = 1e-6;

bool hasWalls(const QJNaviObstruct& model) {
    return model.getPass() != QJNaviPass::kOpen;
}

// False for null, so a true result also tells callers that `model` can be dereferenced. An
// impassable model has walls but gives false here.
bool isPassedByDoors(const QJNaviObstruct* model) {
    return model && (model->getPass() == QJNaviPass::kWalled || model->getPass() == QJNaviPass::kEnterOnly);
}

/// Whether a ray that may leave `own` passes the walls of `other` too.
bool letsRayPass(const QJNaviObstruct& other, const QJNaviObstruct* own) {
    // If the label point of `own` lies inside `other`, that model encloses the room, and its walls
    // must not stop the ray either.
    return !hasWalls(other) || &other == own ||
           (own && hasWalls(*own) && other.contain(own->labelPoint) == kInsideRing);
}

bool findNearestRoad(const GraphIndex& index, const Vec2d& origin, const SightRay& ray, Adherence& adherence) {
    double nearest = Adherence::kFar;
    for (const auto& [road, position] : index.roadsAlongRay(origin, ray.direction())) {
        Vec2d hit;
        if (!ray.hits(road->getStartPoint(), road->getEndPoint(), hit)) continue;
        const double distance = DistanceofTwoPts(origin, hit);
        // Also rejects a NaN distance. Of two roads hit at the same distance, the one listed first
        // stays.
        if (!(distance < nearest)) continue;
        adherence.distance = nearest = distance;
        adherence.point = hit;
        adherence.road = road;
        adherence.roadPosition = position;
    }
    return nearest < Adherence::kFar;
}

/// Sorts by joint angle and returns the end of the hits that have one. A point on the road's own line gives none.
std::vector<Adherence>::iterator sortByJointAngle(std::vector<Adherence>& hits) {
    // NaN compares false with everything, which would break the ordering that the sort relies on,
    // so those hits are moved behind `end` first.
    const auto end = std::stable_partition(hits.begin(), hits.end(),
                                           [](const Adherence& hit) { return !std::isnan(hit.jointAngle); });
    std::stable_sort(hits.begin(), end, [](const Adherence& a, const Adherence& b) {
        return std::pair(a.jointAngle, a.rayAngle) < std::pair(b.jointAngle, b.rayAngle);
    });
    return end;
}

/// The hits next to the perpendicular on either side, the one nearer to `roadStart` first.
std::vector<Adherence> hitsAroundPerpendicular(std::vector<Adherence>& hits, const Vec2d& roadStart) {
    const auto end = sortByJointAngle(hits);
    if (end == hits.begin()) return {};
    // All angles are negative, so the last is nearest to the perpendicular: -50 and -20 give the
    // hit at -20.
    if (end[-1].jointAngle < 0) return {end[-1]};

    const auto after = std::find_if(hits.begin(), end, [](const Adherence& hit) { return hit.jointAngle > 0; });
    if (after == end) return {};
    if (after == hits.begin()) return {*after};
    // Sorted angles -40, -10, 20, 50 give the pair -10 and 20. `before` may also be a hit at
    // exactly 0.
    const auto before = after - 1;
    if (DistanceofTwoPts(after->point, roadStart) <= DistanceofTwoPts(before->point, roadStart)) {
        return {*after, *before};
    }
    return {*before, *after};
}

}  // namespace

bool QJNaviOneFloorDijkstra::quickRayIntersect(const Vec2d& origin, int angle, const Vec2d& a, const Vec2d& b,
                                               Vec2d& hit) {
    return SightRay(origin, angle).hits(a, b, hit);
}

// Casts one ray and reports the nearest road on it, unless a wall stands nearer. After a blocked
// ray `adherence` still holds the road and the hit, but its distance is kFar and `blocker` tells
// what was in the way.
bool QJNaviOneFloorDijkstra::calcNearestAdherence(int zoneId, const Vec2d& point, Adherence& adherence, int angle,
                                                  const Vec2d& ref, const QJNaviObstruct* model) const {
    adherence.expectedDistance = Adherence::kFar;
    adherence.valid = false;
    adherence.rayAngle = angle;

    const QJNaviGraph& graph = graphOf(zoneId);
    const GraphIndex& index = indexOf(graph);
    const SightRay ray(point, angle);
    if (!findNearestRoad(index, point, ray, adherence)) return false;

    // Reads `adherence.distance`, so the road must be found first. A wall at exactly the road's
    // distance doesn't hide it.
    const auto hidesRoad = [&](const Vec2d& start, const Vec2d& end) {
        Vec2d hit;
        return ray.hits(start, end, hit) && DistanceofTwoPts(point, hit) < adherence.distance;
    };
    const auto blockedBy = [&](const QJNaviObstruct* blocker, Adherence::BlockKind kind) {
        adherence.blocker = blocker;
        adherence.blockKind = kind;
        adherence.distance = Adherence::kFar;
        return false;
    };
    for (const QJNaviObstruct* other : index.modelsAlong(point, adherence.point)) {
        // The first blocking model in index order is reported, which need not be the nearest.
        if (!letsRayPass(*other, model) && anyEdge(other->polygon, hidesRoad)) {
            return blockedBy(other, Adherence::kModelEdge);
        }
    }
    for (const NaviObstructRef& extent : graph.obstructExtents) {
        if (extent->anyEdgeWithHoles(hidesRoad)) return blockedBy(extent.get(), Adherence::kExtentEdge);
    }

    adherence.valid = true;
    // Measured from the hit to `ref` alone, without the stretch from the point to the hit.
    adherence.expectedDistance = DistanceofTwoPts(adherence.point, ref);
    return true;
}

void QJNaviOneFloorDijkstra::calcExpectedAdherance(int zoneId, const Vec2d& point, const Vec2d& ref,
                                                   AdherenceQueue& queue, int step, const QJNaviObstruct* model) const {
    queue = {};
    // A step of 30 casts 12 rays, at 0 to 330 degrees. Testing `step` here keeps zero or a
    // negative value from looping for ever; the queue then stays empty.
    for (int angle = 0; step > 0 && angle < kFullTurn; angle += step) {
        Adherence adherence;
        if (calcNearestAdherence(zoneId, point, adherence, angle, ref, model)) queue.push(adherence);
    }
}

AdherenceMap QJNaviOneFloorDijkstra::seekNearRoads(int zoneId, const Vec2d& point, const Vec2d& ref, int step,
                                                   const QJNaviObstruct* model) const {
    AdherenceQueue queue;
    calcExpectedAdherance(zoneId, point, ref, queue, step, model);
    AdherenceMap byRoad;
    // Hits join their road's list in the order the queue gives them up, so the front of a list is
    // the hit the queue ranked first.
    for (; !queue.empty(); queue.pop()) byRoad[queue.top().road].push_back(queue.top());
    return byRoad;
}

std::vector<RoadAdherences> QJNaviOneFloorDijkstra::mapAdhsToVector(const AdherenceMap& adherences) {
    const auto positionOf = [](const RoadAdherences& entry) {
        return entry.second.empty() ? 0 : entry.second.front().roadPosition;
    };
    std::vector<RoadAdherences> entries(adherences.begin(), adherences.end());
    // Roads that SortRoadAdhs ranks equal are ordered by their position from the index. The order
    // matters to joinToRoads, because joints made first can block later ones.
    std::stable_sort(entries.begin(), entries.end(), [&](const RoadAdherences& a, const RoadAdherences& b) {
        return SortRoadAdhs(a, b) || (!SortRoadAdhs(b, a) && positionOf(a) < positionOf(b));
    });
    return entries;
}

// Returns one perpendicular joint if its foot can be reached in a straight line, otherwise the
// slanted hits beside the perpendicular. The perpendicular joint keeps the default `jointAngle`,
// which joinToRoads reads to tell the kinds apart. The slanted case writes angles into `hits` and
// reorders it.
std::vector<Adherence> QJNaviOneFloorDijkstra::exploreUprightLikelyJoints(int, const Vec2d& point, QJNaviRoad* road,
                                                                          std::vector<Adherence>& hits,
                                                                          const QJNaviObstruct* model) const {
    Vec2d foot;
    if (calc_foot_of_upright(point, road->getStartPoint(), road->getEndPoint(), foot) &&
        isTwoPointsConnectedDirectly(point, foot, model)) {
        Adherence upright;
        upright.point = foot;
        upright.road = road;
        upright.distance = DistanceofTwoPts(point, foot);
        upright.valid = true;
        return {upright};
    }

    for (Adherence& hit : hits) {
        const double angle = calc_rotate_angle(hit.point - point, foot - point);
        // Makes hits on both sides of the perpendicular sort around 0: 350 becomes -10, while 20
        // and 270 stay as they are.
        hit.jointAngle = angle > kLargestJointAngle ? angle - kFullTurn : angle;
    }
    return hitsAroundPerpendicular(hits, road->getStartPoint());
}

// Rays pass the walls of `model` only if it is a walled room without doors; otherwise its own
// walls stop them too. When no road is found, a walled or enter-only model tries its doors, and
// other models, or none, give kNothingInSight.
QJNaviOneFloorDijkstra::Attachment QJNaviOneFloorDijkstra::attachFreeNode(int zoneId, const QJNaviNode& node,
                                                                          const Vec2d& ref, const QJNaviObstruct* model,
                                                                          QJEntranceNodeType doorRole) {
    // From an ordinary room without doors, the only way out is through its walls.
    const bool looksThroughWalls = model && model->getPass() == QJNaviPass::kWalled && model->doorNodes.empty();
    const AdherenceMap candidates =
        seekNearRoads(zoneId, node.getPoint(), ref, kRayStep, looksThroughWalls ? model : nullptr);
    if (candidates.empty() && !isPassedByDoors(model)) return Attachment::kNothingInSight;

    // Candidates can be empty here only if isPassedByDoors held, so `model` isn't null in the door
    // branch.
    const bool joined =
        candidates.empty() ? joinToDoors(zoneId, node, *model, doorRole) : joinToRoads(zoneId, node, candidates, model);
    return joined ? Attachment::kAttached : Attachment::kFailed;
}

// A refused perpendicular joint still displaces the slanted ones.
bool QJNaviOneFloorDijkstra::joinToRoads(int zoneId, const QJNaviNode& node, const AdherenceMap& candidates,
                                         const QJNaviObstruct* model) {
    std::vector<Adherence> upright;
    std::vector<Adherence> slanted;
    for (auto& [road, hits] : mapAdhsToVector(candidates)) {
        const std::vector<Adherence> joints = exploreUprightLikelyJoints(zoneId, node.getPoint(), road, hits, model);
        if (joints.empty()) continue;
        // The front joint decides for its road. A road gives at most one upright joint, but up to
        // two slanted ones.
        if (std::abs(joints.front().jointAngle) > kUprightTolerance) {
            slanted.insert(slanted.end(), joints.begin(), joints.end());
        } else {
            upright.push_back(joints.front());
        }
    }

    const std::vector<Adherence>& chosen = upright.empty() ? slanted : upright;
    FreeNodeJoins joins;
    for (const Adherence& joint : chosen) {
        // Splits the road before trying to connect. A second joint on the same road then splits
        // one of the halves made by the first.
        tryJoin(zoneId, node, *insertTempNodeToRoad(zoneId, joint.point, joint.road), joins);
    }
    insistOnRefusedJoins(zoneId, node, joins);
    // If every joint was refused, insistOnRefusedJoins has added them all the same, so a non-empty
    // choice means that the node is connected.
    return !chosen.empty();
}

// `doorNodes` and `doorEntryTypes` are read as parallel lists, so an edit to one must keep the
// other in step.
bool QJNaviOneFloorDijkstra::joinToDoors(int zoneId, const QJNaviNode& node, const QJNaviObstruct& model,
                                         QJEntranceNodeType role) {
    FreeNodeJoins joins;
    for (size_t i = 0; i < model.doorNodes.size(); ++i) {
        if (servesAs(model.doorEntryTypes[i], role)) tryJoin(zoneId, node, *model.doorNodes[i], joins);
    }
    insistOnRefusedJoins(zoneId, node, joins);
    return joins.anyTried();
}

// A walled or enter-only model goes straight to its exit doors without casting rays. Otherwise
// rays look for roads, with expected distances measured from (0, 0) and not from a target. A null
// zone stands for the rest of the floor.
QJRouteCalcType QJNaviOneFloorDijkstra::prepareRouteCalcuation(const QJNaviObstruct* model, const QJNaviZone* zone,
                                                               QJNaviNode* node, bool) {
    const int zoneId = zone ? zone->getId() : QJNaviZone::kRestOfFloor;
    if (isPassedByDoors(model)) {
        const bool joined = joinToDoors(zoneId, *node, *model, QJEntranceNodeType::kExit);
        return joined ? QJRouteCalcType::kSuccess : QJRouteCalcType::kNoUsableDoor;
    }
    const Vec2d refPoint(0, 0);
    const AdherenceMap candidates = seekNearRoads(zoneId, node->getPoint(), refPoint, kRayStep, nullptr);
    const bool joined = joinToRoads(zoneId, *node, candidates, model);
    return joined ? QJRouteCalcType::kSuccess : QJRouteCalcType::kStartNotAttached;
}

// The rest of the floor lists every model and every region, whichever zone the points lie in.
bool QJNaviOneFloorDijkstra::isTwoPointsConnectedDirectly(const Vec2d& a, const Vec2d& b,
                                                          const QJNaviObstruct* except) const {
    // For models, a line may touch a wall at either end, so a point lying on a wall can still be
    // connected.
    const auto crossesBetweenEnds = [&](const Vec2d& start, const Vec2d& end) {
        Vec2d crossing;
        return calcCrossPoint(a, b, start, end, crossing) && DistanceofTwoPts(crossing, a) > kOnWallTolerance &&
               DistanceofTwoPts(crossing, b) > kOnWallTolerance;
    };
    // For extents, a crossing counts wherever it lies, the ends included.
    const auto crosses = [&](const Vec2d& start, const Vec2d& end) {
        Vec2d crossing;
        return calcCrossPoint(a, b, start, end, crossing);
    };

    const QJNaviGraph& floor = graphOf(QJNaviZone::kRestOfFloor);
    for (const QJNaviObstruct* model : indexOf(floor).modelsAlong(a, b)) {
        if (model != except && hasWalls(*model) && anyEdge(model->polygon, crossesBetweenEnds)) return false;
    }
    return std::none_of(floor.obstructExtents.begin(), floor.obstructExtents.end(),
                        [&](const NaviObstructRef& extent) { return extent->anyEdgeWithHoles(crosses); });
}

// Only a crossing near `b` is forgiven; one at `a` still counts.
bool QJNaviOneFloorDijkstra::isModelCrossLine(const QJNaviObstruct* model, const Vec2d& a, const Vec2d& b) {
    return anyEdge(model->polygon, [&](const Vec2d& start, const Vec2d& end) {
        Vec2d crossing;
        return calcCrossPoint(a, b, start, end, crossing) && (b - crossing).length2() > kNearEndSquaredDistance;
    });
}

std::vector<FootPoint> QJNaviOneFloorDijkstra::calc_model_foot_points(const QJNaviObstruct* model, const Vec2d& point) {
    std::vector<FootPoint> feet;
    forEachEdge(model->polygon, [&](const Vec2d& start, const Vec2d& end) {
        Vec2d foot;
        if (calc_foot_of_upright(point, start, end, foot)) feet.push_back({foot, start, end, nullptr});
    });
    return feet;
}

// Keeps only feet that the point reaches in a straight line, with the walls of `model` left out of
// account.
std::vector<FootPoint> QJNaviOneFloorDijkstra::calc_road_foot_points(int zoneId, const Vec2d& point,
                                                                     const QJNaviObstruct* model) const {
    std::vector<FootPoint> feet;
    for (const auto& road : graphOf(zoneId).roads) {
        Vec2d foot;
        if (calc_foot_of_upright(point, road->getStartPoint(), road->getEndPoint(), foot) &&
            isTwoPointsConnectedDirectly(point, foot, model)) {
            feet.push_back({foot, road->getStartPoint(), road->getEndPoint(), road.get()});
        }
    }
    return feet;
}

void QJNaviOneFloorDijkstra::printRoadAdherences(const AdherenceMap& adherences) {
    for (const auto& [road, hits] : mapAdhsToVector(adherences)) {
        std::printf("%d %d \n", road->getId(), static_cast<int>(hits.size()));
        for (const Adherence& hit : hits) {
            std::printf("%d %lf %lf %lf %lf \n", hit.rayAngle, hit.point.x(), hit.point.y(), hit.distance,
                        hit.jointAngle);
        }
    }
}
