/*
 * Supplies sort predicates that all defer to `SortRoadByID`, so plain road lists and lists of
 * roads with their hits sort alike, and collects the edge midpoints of model outlines.
 */
#include "navigation/floor/Adherence.h"

bool SortRoadAdhs(const RoadAdherences& a, const RoadAdherences& b) {
    return SortRoadByID(a.first, b.first);
}

bool SortRoadsByID(const QJNaviRoad* a, const QJNaviRoad* b) {
    return SortRoadByID(a, b);
}

bool SortMapRoadAdhs(const QJNaviRoad* a, const QJNaviRoad* b) {
    return SortRoadByID(a, b);
}

void calMiddlePoints4Edges(const QJNaviObstruct* model, std::vector<Vec2d>& out) {
    forEachEdge(model->polygon, [&](const Vec2d& start, const Vec2d& end) { out.push_back(midpoint(start, end)); });
}
