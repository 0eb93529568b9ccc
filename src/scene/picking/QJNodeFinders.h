#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/QJNode.h"
#include "scene/QJNodeVisitor.h"

class QJExternalModel;
class QJFacility;
class QJLabel;
class QJModel;

/// Collects the nodes of exactly one type, visible or not: hand it to a node's `apply`, then read `result`.
class QJNodeFinderByType : public QJNodeVisitor {
public:
    explicit QJNodeFinderByType(uint64_t type) : type_(type) {}

    void accept(QJNode* node) override;

    /// The matches in visiting order: depth first, a group before its children.
    std::vector<QJNode*> result;

private:
    /// Narrows the search among the nodes of the type.
    [[nodiscard]] virtual bool matches(QJNode& /*node*/) const { return true; }

    uint64_t type_;
};

/// Finds the model nodes that show one data object.
class QJModelNodeFinder : public QJNodeFinderByType {
public:
    explicit QJModelNodeFinder(const QJModel* model) : QJNodeFinderByType(QJ_NODE_MODEL), model_(model) {}

private:
    [[nodiscard]] bool matches(QJNode& node) const override;

    const QJModel* model_;
};

/// Finds the nodes of one type whose data, a `Data`, has a feature id.
template <QJNodeType Type, class Data>
class QJNodeFinderByFID : public QJNodeFinderByType {
public:
    explicit QJNodeFinderByFID(const char* fid) : QJNodeFinderByType(Type), fid_(fid ? fid : "") {}

private:
    [[nodiscard]] bool matches(QJNode& node) const override;

    std::string fid_;
};

extern template class QJNodeFinderByFID<QJ_NODE_MODEL, QJModel>;
extern template class QJNodeFinderByFID<QJ_NODE_LABEL, QJLabel>;
extern template class QJNodeFinderByFID<QJ_NODE_FACILITY, QJFacility>;
extern template class QJNodeFinderByFID<QJ_NODE_EXTERNAL_MODEL, QJExternalModel>;

using QJModelNodeFinderByFID = QJNodeFinderByFID<QJ_NODE_MODEL, QJModel>;
using QJLabelNodeFinderByFID = QJNodeFinderByFID<QJ_NODE_LABEL, QJLabel>;
using QJFacilityNodeFinderByFID = QJNodeFinderByFID<QJ_NODE_FACILITY, QJFacility>;
using QJExternalModelNodeFinderByFID = QJNodeFinderByFID<QJ_NODE_EXTERNAL_MODEL, QJExternalModel>;
