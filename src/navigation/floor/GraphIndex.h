#pragma once

#include <map>
#include <vector>

#include "foundation/SpatialGrid.h"
#include "navigation/graph/QJNaviGraph.h"

/// Finds the few roads and models of a graph that a ray, a segment or a point can meet. Answers may hold more than
/// those, and are in list order. It knows the permanent roads and the models that the graph had when it was made.
class GraphIndex {
public:
    /// Wider than every tolerance of the exact tests that follow a lookup.
    static constexpr double kMargin = 1e-4;

    struct Road {
        QJNaviRoad* road;
        /// Orders the roads as their graph lists them.
        size_t position;
    };

    explicit GraphIndex(const QJNaviGraph& graph);

    [[nodiscard]] std::vector<Road> roadsAlongRay(const Vec2d& origin, const Vec2d& direction) const;
    [[nodiscard]] std::vector<QJNaviObstruct*> modelsAlong(const Vec2d& from, const Vec2d& to) const;
    [[nodiscard]] std::vector<QJNaviObstruct*> modelsAt(const Vec2d& point) const;

    /// The model that a door belongs to: the smallest whose outline it touches, else the nearest. Null without models.
    const QJNaviObstruct* modelOfDoor(const Vec2d& door);

private:
    [[nodiscard]] std::vector<QJNaviObstruct*> foundModels() const;
    [[nodiscard]] const QJNaviObstruct* searchModelOfDoor(const Vec2d& door) const;

    std::vector<QJNaviRoad*> roads_;
    std::vector<QJNaviObstruct*> models_;
    SpatialGrid roadGrid_;
    SpatialGrid modelGrid_;
    std::map<Vec2d, const QJNaviObstruct*> doorModels_;
    mutable std::vector<SpatialGrid::Id> found_;
};
