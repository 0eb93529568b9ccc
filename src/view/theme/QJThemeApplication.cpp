// How the theme adaptor hands its records to the nodes of a scene.

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "database/data/areas/QJModel.h"
#include "database/data/points/QJExternalModel.h"
#include "database/data/points/QJFacility.h"
#include "database/data/points/QJLabel.h"
#include "features/areas/QJModelNode.h"
#include "features/models/QJExternalModelNode.h"
#include "scene/QJNodeCoordConversion.h"
#include "scene/layers/QJLayerGroupNode.h"
#include "scene/layers/QJSceneNode.h"
#include "scene/picking/QJNodeFinders.h"
#include "view/QJView.h"
#include "view/theme/LayerStyling.h"
#include "view/theme/QJThemeAdaptor.h"

namespace {

// The key of the one floor apply that is used, for the layers of the whole scene.
constexpr int kEveryFloor = 0;

std::vector<QJNode*> findByType(QJSceneNode& scene, QJNodeType type) {
    QJNodeFinderByType finder(type);
    scene.apply(&finder);
    return std::move(finder.result);
}

void runCoverPassAround(const QJNode& layer) {
    // A layer whose parent is no floor group is passed over.
    if (auto* floor = dynamic_cast<QJLayerGroupNode*>(layer.getParent())) floor->updateNodesCoverStatus();
}

/// Runs `adaptLayer` on every layer of one kind. False if that came to nothing; the kind's FID applies are void then.
template <class Style, class AdaptLayer>
bool adaptLayers(QJSceneNode* scene, QJNodeType layerType, QJThemeRecords::Kind<Style>& kind, AdaptLayer adaptLayer) {
    const auto apply = kind.floorApplies.find(kEveryFloor);
    // True therefore also tells the caller that the scene is not null, which the FID steps rely on
    // when they dereference it.
    if (!scene || apply == kind.floorApplies.end() || apply->second.typeApplies.empty()) return false;

    const std::vector<QJNode*> layers = findByType(*scene, layerType);
    for (QJNode* layer : layers) {
        // The cast holds only for layer types whose nodes are groups, so pass no other type here.
        adaptLayer(static_cast<QJNodeGroup*>(layer), &apply->second, kind.styles);
        // Runs after the layer is styled, and only for labels and facilities.
        if (layerType == QJ_NODE_LABEL_LAYER || layerType == QJ_NODE_FACILITY_LAYER) runCoverPassAround(*layer);
    }
    return !layers.empty();
}

/// Calls `visit(node, apply, i)` for each node of the type whose FID is number i of an apply, in file order.
template <class Data, class Apply, class Visit>
void forEachNamedNode(QJSceneNode& scene, QJNodeType type, const std::vector<Apply>& applies, Visit visit) {
    // Saves walking the scene when there is nothing to look up.
    if (applies.empty()) return;

    const std::vector<QJNode*> nodes = findByType(scene, type);
    // The keys are views of the FID text in the nodes' data, so that data must stay alive and
    // unchanged until the visits are over.
    std::unordered_map<std::string_view, std::vector<QJNode*>> nodesByFID(nodes.size());
    for (QJNode* node : nodes) {
        // Several nodes may share a FID; each of them is visited.
        if (const auto* data = dynamic_cast<const Data*>(node->getData())) nodesByFID[data->fid].push_back(node);
    }

    for (const Apply& apply : applies) {
        // The index goes along because an apply holds lists parallel to `fids`, such as the
        // coordinates and sizes of pictures. A FID that no node has is skipped without shifting
        // the others.
        for (size_t i = 0; i < apply.fids.size(); ++i) {
            const auto named = nodesByFID.find(apply.fids[i]);
            if (named == nodesByFID.end()) continue;
            for (QJNode* node : named->second) visit(*node, apply, i);
        }
    }
}

template <class Data, class Kind>
void styleByFID(QJSceneNode& scene, QJNodeType type, Kind& kind) {
    // Meant to run after the styling by type, so that the style named for a single feature wins.
    // The index is unused, as one apply gives its FIDs the same styles.
    forEachNamedNode<Data>(scene, type, kind.fidApplies, [&](QJNode& node, const QJThemeApply& apply, size_t) {
        giveStyles(node, apply, kind.styles);
    });
}

// The apply's own angle goes first, then that of its normal style; if that id names no style, the
// picture is not turned.
float pictureAngle(const QJFIDThemeApply& apply, const std::map<int, QJModelTheme>& styles) {
    if (apply.hasAngle) return apply.angle;
    const auto style = styles.find(apply.normalId);
    return style == styles.end() ? 0 : style->second.angle;
}

void placePicture(QJModelNode& model, const Vec2d& mapPoint, const Vec2f& size, float angle) {
    Vec3d centre(mapPoint, 0);
    // Converts the centre in place from map coordinates to those of the model's floor. The size is
    // passed on as the apply gives it.
    QJConvertMapCoordToLayerGroupNodeCoord(QJGetFloorOfFeature(model), centre);
    model.addModelImageParameter({centre.x(), centre.y(), size.x(), size.y(), angle});
}

}  // namespace

void QJThemeAdaptor::adapt(QJView* view) {
    if (!view) return;
    view->setThemeAdaptor(this);
    // A theme without view settings leaves the clear colour alone.
    if (records_->viewTheme) view->setClearColor(records_->viewTheme->clearColor);

    // Styling calls the host, so each step asks for the scene anew.
    adaptModelTheme(view->getSceneNode());
    adaptExtentTheme(view->getSceneNode());
    adaptLabelTheme(view->getSceneNode());
    adaptPOITheme(view->getSceneNode());
    adaptPolygonTheme(view->getSceneNode());
    adaptExternalModelTheme(view->getSceneNode());
    view->needUpdateMatrix();
}

void QJThemeAdaptor::adaptModelTheme(QJSceneNode* scene) {
    auto& models = lendRecords().models;
    // Without a usable floor apply or a model layer this returns, and no picture is placed either.
    if (!adaptLayers(scene, QJ_NODE_MODEL_LAYER, models, adaptModelLayer)) return;

    const auto styleAndPlace = [&](QJNode& node, const QJFIDThemeApply& apply, size_t i) {
        // FIDs beyond the shorter list are neither styled nor placed: with three FIDs, three
        // coordinates and two sizes, the third FID is skipped.
        if (i >= std::min(apply.coords.size(), apply.sizes.size())) return;
        giveStyles(node, apply, models.styles);
        // The cast relies on the search below, which collects only nodes of the model type.
        placePicture(static_cast<QJModelNode&>(node), apply.coords[i], apply.sizes[i],
                     pictureAngle(apply, models.styles));
    };
    forEachNamedNode<QJModel>(*scene, QJ_NODE_MODEL, models.fidApplies, styleAndPlace);
}

void QJThemeAdaptor::adaptExtentTheme(QJSceneNode* scene) {
    // The result is dropped because extents have no step by FID that would depend on it.
    adaptLayers(scene, QJ_NODE_EXTENT_LAYER, lendRecords().extents, adaptExtentLayer);
}

void QJThemeAdaptor::adaptLabelTheme(QJSceneNode* scene) {
    auto& labels = lendRecords().labels;
    // The order matters: styles by type cover the whole layer and would overwrite those by FID if
    // they came second.
    if (adaptLayers(scene, QJ_NODE_LABEL_LAYER, labels, adaptLabelLayer))
        styleByFID<QJLabel>(*scene, QJ_NODE_LABEL, labels);
}

void QJThemeAdaptor::adaptPOITheme(QJSceneNode* scene) {
    auto& facilities = lendRecords().facilities;
    if (adaptLayers(scene, QJ_NODE_FACILITY_LAYER, facilities, adaptFacilityLayer))
        styleByFID<QJFacility>(*scene, QJ_NODE_FACILITY, facilities);
}

void QJThemeAdaptor::adaptPolygonTheme(QJSceneNode* scene) {
    // Like extents, polygons are styled by type alone.
    adaptLayers(scene, QJ_NODE_POLYGON_LAYER, lendRecords().polygons, adaptPolygonLayer);
}

void QJThemeAdaptor::adaptExternalModelTheme(QJSceneNode* scene) {
    auto& models = lendRecords().externalModels;
    if (!adaptLayers(scene, QJ_NODE_EXTERNAL_MODEL_LAYER, models, adaptExternalModelLayer)) return;

    // The features named by one apply share its translation, rotation and scale, so the index is
    // unused. The matrix is set even if the apply's id names no style.
    const auto styleAndPlace = [&](QJNode& node, const QJExternalModelFIDThemeApply& apply, size_t) {
        giveStyles(node, apply, models.styles);
        static_cast<QJExternalModelNode&>(node).setThemeMatrix(apply.translate, apply.rotate, apply.scale);
    };
    forEachNamedNode<QJExternalModel>(*scene, QJ_NODE_EXTERNAL_MODEL, models.fidApplies, styleAndPlace);
}
