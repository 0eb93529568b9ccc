/*
 * Keeps a list of children together with a box that either grows with each change or is marked
 * pending until someone asks for it.
 */
#include "database/data/QJDataGroup.h"

QJDataGroup::~QJDataGroup() {
    deleteAll();
}

void QJDataGroup::addData(QJData* data) {
    if (datas_.add(data)) childrenChanged();
}

void QJDataGroup::removeData(QJData* data) {
    if (!data) return;
    // A child counts for the box even if it leaves before the box is asked for.
    if (datas_.remove(data) && boxPending_) boundingBox_.expandBy(data->getBoundingBox());
    childrenChanged();
}

void QJDataGroup::removeAll() {
    // A pending box is settled while the children are still listed, because afterwards there is
    // nothing left to measure.
    if (boxPending_) getBoundingBox();
    datas_.takeAll();
}

void QJDataGroup::deleteAll() {
    // The list is already empty when the first child is released.
    for (QJData* child : datas_.takeAll()) ReleaseQJData(child);
    boundingBox_.init();
}

void QJDataGroup::calcBoundingBox() {
    for (QJData* child : datas_.items()) boundingBox_.expandBy(child->getBoundingBox());
}

void QJDataGroup::childrenChanged() {
    if (boxUpdate_ == BoxUpdate::kAtOnce) {
        calcBoundingBox();
    } else {
        boxPending_ = true;
    }
}
