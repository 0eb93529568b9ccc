/*
 * Copies the border before triangulation can drop or reorder the outline's points.
 */
#include "database/data/areas/QJPolygonMark.h"

bool QJPolygonMark::triangulateProcess() {
    if (vertices.size() > 2) {
        border = vertices;
        border.insert(border.end(), {vertices[0], vertices[1]});
    }
    return triangulateFlat();
}
