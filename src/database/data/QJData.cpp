/*
 * Computes bounding boxes on demand and deletes data objects that nothing references.
 */
#include "database/data/QJData.h"

#include <utility>

BoundingBox& QJData::getBoundingBox() {
    // The exchange stands first so that the flag is cleared even when the box is invalid;
    // otherwise the next call would calculate again.
    if (std::exchange(boxPending_, false) || !boundingBox_.valid()) calcBoundingBox();
    return boundingBox_;
}

void ReleaseQJData(QJData* data) {
    if (data && data->referenceCount() == 0) delete data;
}
