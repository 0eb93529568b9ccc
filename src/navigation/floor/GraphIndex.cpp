/*
 * Narrows down which roads and models may lie on a ray, on a segment or at a point, by looking up
 * widened bounding boxes in two grids. Grid ids are positions in `roads_` and `models_`, which
 * hold raw pointers, so the graph's objects must outlive their use here. Even the const lookups
 * write to the shared buffer `found_`, so one index must serve one thread at a time. Door lookups
 * bypass the grids: they measure every model's outline and cache the answer by door position.
 */
#include "navigation/floor/GraphIndex.h"

#include <limits>

namespace {

constexpr double kDoorTouchDistance = 0.1;

}  // namespace

GraphIndex::GraphIndex(const QJNaviGraph& graph) {
    std::vector<Box2d> boxes;
    boxes.reserve(graph.roads.size());
    for (const auto& road : graph.roads) {
        // Skipped roads take no position, so positions keep the graph's order but are not indices
        // into `graph.roads`.
        if (!road || isTemporaryId(road->getId())) continue;
        roads_.push_back(road.get());
        boxes.push_back(Box2d::spanning(road->getStartPoint(), road->getEndPoint()).widened(kMargin));
    }
    roadGrid_ = SpatialGrid(boxes);

    boxes.clear();
    for (const NaviObstructRef& model : graph.obstructModels) {
        if (!model) continue;
        models_.push_back(model.get());
        boxes.push_back(Box2d::around(model->polygon).widened(kMargin));
    }
    modelGrid_ = SpatialGrid(boxes);
}

std::vector<GraphIndex::Road> GraphIndex::roadsAlongRay(const Vec2d& origin, const Vec2d& direction) const {
    roadGrid_.queryRay(origin, direction, found_);
    std::vector<Road> roads;
    roads.reserve(found_.size());
    for (const SpatialGrid::Id id : found_) roads.push_back({roads_[id], id});
    return roads;
}

std::vector<QJNaviObstruct*> GraphIndex::modelsAlong(const Vec2d& from, const Vec2d& to) const {
    modelGrid_.querySegment(from, to, found_);
    return foundModels();
}

std::vector<QJNaviObstruct*> GraphIndex::modelsAt(const Vec2d& point) const {
    modelGrid_.query(point, found_);
    return foundModels();
}

std::vector<QJNaviObstruct*> GraphIndex::foundModels() const {
    std::vector<QJNaviObstruct*> models;
    models.reserve(found_.size());
    for (const SpatialGrid::Id id : found_) models.push_back(models_[id]);
    return models;
}

const QJNaviObstruct* GraphIndex::modelOfDoor(const Vec2d& door) {
    const auto [entry, isNew] = doorModels_.try_emplace(door);
    // The flag, rather than a null test, marks a new entry, so a null answer is cached as well.
    if (isNew) entry->second = searchModelOfDoor(door);
    return entry->second;
}

const QJNaviObstruct* GraphIndex::searchModelOfDoor(const Vec2d& door) const {
    const QJNaviObstruct* smallestTouching = nullptr;
    const QJNaviObstruct* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::max();
    for (const QJNaviObstruct* model : models_) {
        const double distance = distanceToOutline(model->polygon, door);
        // A door may touch several outlines, and then area decides, not distance: of one at 0.05
        // with area 200 and one at 0.08 with area 30, the second wins. On equal areas the model
        // listed first stays.
        if (distance < kDoorTouchDistance && (!smallestTouching || model->getArea() < smallestTouching->getArea())) {
            smallestTouching = model;
        }
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = model;
        }
    }
    return smallestTouching ? smallestTouching : nearest;
}
