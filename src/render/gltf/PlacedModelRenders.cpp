/*
 * Connects the places where a model stands with the one renderer that draws the model. A node's
 * renderer passes on its matrices, sets the uniforms that depend on the placement and draws the
 * model node at once, before another placement can replace the matrices. The layers bind the
 * program beforehand, since the nodes set uniforms without binding it themselves.
 */
#include "render/gltf/PlacedModelRenders.h"

#include "render/gltf/QJGLTFModelNodeRender20.h"
#include "render/shaders/GltfShaders.h"
#include "view/QJView.h"

namespace {

const Vec4f kMaskColor(0.01f, 0.01f, 0.01f, 0.6f);
// Of length one: the square of 0.70710678 is 0.5, and it occurs twice.
const Vec3f kLightDirection(-0.70710678f, 0.0f, -0.70710678f);

// False for a missing model too, which then falls to the 2.0 program.
bool isGltf10(const QJGLTFModelNode* model) {
    return model && model->getGLTFVersion() == QJGLTFVersion::k10;
}

/// Tells the renderer of the node's model where to draw next. False if there is nothing to draw, or nowhere.
bool placeModelOf(const QJPlacedModelNode& node) {
    const QJGLTFModelNode* model = node.getGLTFModelNode();
    auto* render = model ? dynamic_cast<QJGLTFModelNodeRender20*>(model->getRender()) : nullptr;
    if (!render || !node.getParent() || !node.getView()) return false;
    // The model's renderer keeps only the addresses of these matrices, so the draw has to follow
    // while they are still in place.
    render->place(node.getParent()->getRenderMatrix(), node.getMatrix(), node.getView()->getNormalMatrix());
    return true;
}

void drawWith(const QJShader20& program, const std::vector<QJNode*>& models, char pass) {
    // Spares the program switch when a version has no models.
    if (models.empty()) return;
    program.use();
    for (QJNode* model : models) model->draw(pass);
}

}  // namespace

void QJExternalModelNodeRender20::initShader() {
    shader_ = acquireShader(isGltf10(node().getGLTFModelNode()) ? QJ_SHADER_GLTF_1 : QJ_SHADER_GLTF_2);
}

void QJExternalModelNodeRender20::render(char /*pass*/) {
    // Has to come first: success shows that the model node exists, which the choice of the program
    // and the draw below rely on.
    if (!placeModelOf(node())) return;
    lazzyInit();
    if (shader_->getType() == QJ_SHADER_GLTF_1) {
        // The models share this program, so each one sets its highlight again; otherwise it would
        // show that of the model drawn before.
        shader_->set(QJGLTFShader20::kIsMask, 0);
        shader_->set(QJGLTFShader20::kIsHighlight, node().getHighlight());
        shader_->set(QJGLTFShader20::kMaskColor, kMaskColor);
        shader_->set(QJGLTFShader20::kHighLightColor, node().getHighlightColor());
    }
    node().getGLTFModelNode()->draw(0);
}

void QJExternalModelLayerRender20::initShader() {
    shader_ = acquireShader(QJ_SHADER_GLTF_1);
    shader202_ = acquireShader(QJ_SHADER_GLTF_2);
}

void QJExternalModelLayerRender20::lazyInitNodes() {
    if (isSorted_) return;
    gltf10Nodes_.clear();
    gltf20Nodes_.clear();
    for (QJNode* child : node().getChildren()) {
        const auto* placed = dynamic_cast<const QJExternalModelNode*>(child);
        const QJGLTFModelNode* model = placed ? placed->getGLTFModelNode() : nullptr;
        if (model) (isGltf10(model) ? gltf10Nodes_ : gltf20Nodes_).push_back(child);
    }
    // Children that are not bound to a model yet are in neither list. With 5 children and 3 bound
    // models, 3 is not 5, and the next frame sorts again.
    isSorted_ = gltf10Nodes_.size() + gltf20Nodes_.size() == node().getChildren().size();
}

void QJExternalModelLayerRender20::render(char pass) {
    lazyInitNodes();
    // A theme without models should not cost the building of two programs.
    if (gltf10Nodes_.empty() && gltf20Nodes_.empty()) return;
    lazzyInit();
    drawWith(*shader_, gltf10Nodes_, pass);
    drawWith(*shader202_, gltf20Nodes_, pass);
}

void QJDynamicModelNodeRender20::render(char /*pass*/) {
    if (!placeModelOf(node())) return;
    lazzyInit();
    shader_->set(QJGLTFShader20::kLightPosition, kLightDirection);
    node().getGLTFModelNode()->draw(0);
}

void QJDynamicModelLayerRender20::render(char /*pass*/) {
    lazzyInit();
    // Bound once for all children, whose renderers only set uniforms.
    shader_->use();
    node().drawNodes(0);
}
