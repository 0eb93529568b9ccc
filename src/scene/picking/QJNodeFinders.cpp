/*
 * Visitors that search a scene tree: accept compares the exact type, then lets the virtual matches
 * decide by data pointer or feature id.
 */
#include "scene/picking/QJNodeFinders.h"

#include "database/data/areas/QJModel.h"
#include "database/data/points/QJExternalModel.h"
#include "database/data/points/QJFacility.h"
#include "database/data/points/QJLabel.h"

void QJNodeFinderByType::accept(QJNode* node) {
    if (node && node->getType() == type_ && matches(*node)) result.push_back(node);
}

bool QJModelNodeFinder::matches(QJNode& node) const {
    return node.getData() == model_;
}

template <QJNodeType Type, class Data>
bool QJNodeFinderByFID<Type, Data>::matches(QJNode& node) const {
    // Missing data or data of another class gives null, hence no match.
    const auto* data = dynamic_cast<const Data*>(node.getData());
    return data && data->fid == fid_;
}

// matches is defined only here, so a further kind needs its own instantiation.
template class QJNodeFinderByFID<QJ_NODE_MODEL, QJModel>;
template class QJNodeFinderByFID<QJ_NODE_LABEL, QJLabel>;
template class QJNodeFinderByFID<QJ_NODE_FACILITY, QJFacility>;
template class QJNodeFinderByFID<QJ_NODE_EXTERNAL_MODEL, QJExternalModel>;
