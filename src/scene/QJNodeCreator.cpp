/*
 * Turns a tree of data objects into the tree of nodes that shows it. Each alias below pairs a node
 * class with a data type, and `kRegisters` adds one adaptor for each pair to the shared factory
 * during static initialisation. `createNode` hands a data object to the first adaptor that
 * supports its type. A group adaptor then calls `QJCreateNode` for each child of the data, so a
 * single call on the root builds the whole subtree depth first. Data created before the adaptors
 * are registered would get a null node.
 */
#include "scene/QJNodeCreator.h"

#include "database/data/QJDataGroup.h"
#include "features/areas/QJExtentNode.h"
#include "features/areas/QJModelLayer.h"
#include "features/areas/QJModelNode.h"
#include "features/labels/QJFacilityLayer.h"
#include "features/labels/QJFacilityNode.h"
#include "features/labels/QJLabelLayer.h"
#include "features/labels/QJLabelNode.h"
#include "features/labels/QJPolygonLabelLayer.h"
#include "features/labels/QJPolygonLabelNode.h"
#include "features/lines/QJLineLayer.h"
#include "features/lines/QJLineNode.h"
#include "features/markers/QJPointImageLayer.h"
#include "features/markers/QJPointImageNode.h"
#include "features/markers/QJPointTextLayer.h"
#include "features/markers/QJPointTextNode.h"
#include "features/models/QJExternalModelLayer.h"
#include "features/models/QJExternalModelNode.h"
#include "features/polygons/QJPolygonLayer.h"
#include "features/polygons/QJPolygonMarkLayer.h"
#include "features/polygons/QJPolygonMarkNode.h"
#include "features/quads/QJImageNode.h"
#include "features/quads/QJTextNode.h"
#include "scene/QJNodeGroup.h"
#include "scene/QJTextureNode.h"
#include "scene/layers/QJExtentLayer.h"
#include "scene/layers/QJLayerGroupNode.h"
#include "scene/layers/QJSceneNode.h"
#include "scene/models/QJGLTFModelNode.h"

/// Builds a `Node` over data of the given type.
template <class Node, uint64_t DataType>
class QJLeafAdaptor : public QJNodeAdaptor {
public:
    // One shared bit is enough, so this is no test for equality. A type of 6 would match an
    // adaptor for 2 as well as one for 4, and the order of registration then decides between them.
    // A type of 0 matches none.
    [[nodiscard]] bool isSupporting(uint64_t dataType) const override { return (dataType & DataType) != 0; }
    [[nodiscard]] std::unique_ptr<QJNode> constructQJNode(QJData* data) const override {
        return std::make_unique<Node>(data);
    }
};

/// Builds a `Group` over data of the given type, and a child for each of the data's children.
template <class Group, uint64_t DataType>
class QJGroupAdaptor : public QJLeafAdaptor<Group, DataType> {
public:
    // Replaces only the construction; the type test is inherited from `QJLeafAdaptor`.
    [[nodiscard]] std::unique_ptr<QJNode> constructQJNode(QJData* data) const override {
        // A group need not keep its data, and its children must outlive the loop either way.
        const QJDataRef<QJData> held(data);
        auto group = std::make_unique<Group>(data);
        // Data of a matching type that is no `QJDataGroup` gives a group without children, not a
        // failure.
        if (auto* dataGroup = dynamic_cast<QJDataGroup*>(data)) {
            // Children arrive in the order of the data's list. One that no adaptor supports comes
            // back as null, which `addNode` ignores, so its siblings are still built.
            for (QJData* child : dataGroup->getDatas()) group->adoptNode(QJCreateNode(child));
        }
        return group;
    }
};

using QJSceneNodeAdaptor = QJGroupAdaptor<QJSceneNode, QJ_DATA_SCENE>;
using QJNodeGroupAdaptor = QJGroupAdaptor<QJNodeGroup, QJ_DATA_GROUP>;
using QJLayerGroupNodeAdaptor = QJGroupAdaptor<QJLayerGroupNode, QJ_DATA_LAYER_GROUP>;
using QJModelLayerAdaptor = QJGroupAdaptor<QJModelLayer, QJ_DATA_MODEL_GROUP>;
using QJModelNodeAdaptor = QJLeafAdaptor<QJModelNode, QJ_DATA_MODEL>;
using QJLabelLayerAdaptor = QJGroupAdaptor<QJLabelLayer, QJ_DATA_LABEL_GROUP>;
using QJLabelNodeAdaptor = QJGroupAdaptor<QJLabelNode, QJ_DATA_LABEL>;
using QJTextNodeAdaptor = QJLeafAdaptor<QJTextNode, QJ_DATA_TEXT>;
using QJImageNodeAdaptor = QJLeafAdaptor<QJImageNode, QJ_DATA_IMAGE>;
using QJTextureNodeAdaptor = QJLeafAdaptor<QJTextureNode, QJ_DATA_TEXTURE>;
using QJLineLayerAdaptor = QJGroupAdaptor<QJLineLayer, QJ_DATA_LINE_GROUP>;
using QJLineNodeAdaptor = QJLeafAdaptor<QJLineNode, QJ_DATA_LINE>;
using QJExtentLayerAdaptor = QJGroupAdaptor<QJExtentLayer, QJ_DATA_EXTENT_GROUP>;
using QJExtentNodeAdaptor = QJLeafAdaptor<QJExtentNode, QJ_DATA_EXTENT>;
using QJPointImageNodeAdaptor = QJGroupAdaptor<QJPointImageNode, QJ_DATA_POINT_IMAGE>;
using QJPointImageLayerAdaptor = QJGroupAdaptor<QJPointImageLayer, QJ_DATA_POINT_IMAGE_GROUP>;
using QJFacilityNodeAdaptor = QJGroupAdaptor<QJFacilityNode, QJ_DATA_FACILITY>;
using QJFacilityLayerAdaptor = QJGroupAdaptor<QJFacilityLayer, QJ_DATA_FACILITY_GROUP>;
using QJPolygonNodeAdaptor = QJLeafAdaptor<QJPolygonNode, QJ_DATA_POLYGON>;
using QJPolygonLayerAdaptor = QJGroupAdaptor<QJPolygonLayer, QJ_DATA_POLYGON_GROUP>;
using QJPointTextNodeAdaptor = QJGroupAdaptor<QJPointTextNode, QJ_DATA_POINT_TEXT>;
using QJPointTextLayerAdaptor = QJGroupAdaptor<QJPointTextLayer, QJ_DATA_POINT_TEXT_GROUP>;
using QJPolygonLabelNodeAdaptor = QJGroupAdaptor<QJPolygonLabelNode, QJ_DATA_POLYGON_LABEL>;
using QJPolygonLabelLayerAdaptor = QJGroupAdaptor<QJPolygonLabelLayer, QJ_DATA_POLYGON_LABEL_GROUP>;
using QJPolygonMarkNodeAdaptor = QJLeafAdaptor<QJPolygonMarkNode, QJ_DATA_POLYGON_MARK>;
using QJPolygonMarkLayerAdaptor = QJGroupAdaptor<QJPolygonMarkLayer, QJ_DATA_POLYGON_MARK_GROUP>;
using QJGLTFModelNodeAdaptor = QJLeafAdaptor<QJGLTFModelNode, QJ_DATA_GLTF_MODEL>;
using QJExternalModelNodeAdaptor = QJLeafAdaptor<QJExternalModelNode, QJ_DATA_EXTERNAL_MODEL>;
using QJExternalModelLayerAdaptor = QJGroupAdaptor<QJExternalModelLayer, QJ_DATA_EXTERNAL_MODEL_GROUP>;

namespace {

/// Registers the adaptors from left to right, which is the order in which they are asked.
template <class... Adaptors>
struct AdaptorRegisters : AdaptorRegister<Adaptors>... {};

// clang-format off
const AdaptorRegisters<
    QJSceneNodeAdaptor,
    QJNodeGroupAdaptor,
    QJLayerGroupNodeAdaptor,
    QJModelLayerAdaptor,
    QJModelNodeAdaptor,
    QJLabelLayerAdaptor,
    QJLabelNodeAdaptor,
    QJTextNodeAdaptor,
    QJImageNodeAdaptor,
    QJTextureNodeAdaptor,
    QJLineLayerAdaptor,
    QJLineNodeAdaptor,
    QJExtentLayerAdaptor,
    QJExtentNodeAdaptor,
    QJPointImageNodeAdaptor,
    QJPointImageLayerAdaptor,
    QJFacilityNodeAdaptor,
    QJFacilityLayerAdaptor,
    QJPolygonNodeAdaptor,
    QJPolygonLayerAdaptor,
    QJPointTextNodeAdaptor,
    QJPointTextLayerAdaptor,
    QJPolygonLabelNodeAdaptor,
    QJPolygonLabelLayerAdaptor,
    QJPolygonMarkNodeAdaptor,
    QJPolygonMarkLayerAdaptor,
    QJGLTFModelNodeAdaptor,
    QJExternalModelNodeAdaptor,
    QJExternalModelLayerAdaptor
> kRegisters;
// clang-format on

}  // namespace

// The local static is constructed on the first call. The registering objects can therefore reach
// the factory in whatever order the static objects of different source files are initialised. The
// factory keeps ownership of itself, so callers must not delete the pointer.
QJNodeCreator* QJNodeCreator::instance() {
    static QJNodeCreator creator;
    return &creator;
}

// The first match is final, even if its adaptor returns null. An adaptor added later can thus
// serve new types, but it cannot take over a type that an earlier one already supports.
std::unique_ptr<QJNode> QJNodeCreator::createNode(QJData* data) const {
    if (!data) return nullptr;
    // Building a group comes back into this loop for its children. The nested calls only read the
    // list; adding or deleting adaptors during a build would invalidate the iterators of the loops
    // still running.
    for (const auto& adaptor : adaptors_) {
        if (adaptor->isSupporting(data->getType())) return adaptor->constructQJNode(data);
    }
    return nullptr;
}

// Asks the shared factory only. Since group adaptors build their children through this function,
// the children come from the shared factory even when another `QJNodeCreator` built the parent.
std::unique_ptr<QJNode> QJCreateNode(QJData* data) {
    return QJNodeCreator::instance()->createNode(data);
}
