#include "scene/QJNodeGroup.h"

#include <utility>

#include "database/data/QJDataGroup.h"
#include "render/QJRender.h"
#include "scene/QJNodeVisitor.h"

namespace {

/// Goes by position, so that `action` may change the list: drawing and styling call the host, which may call back.
template <class Action>
void forEachChild(const std::vector<QJNode*>& children, Action action) {
    for (size_t i = 0; i < children.size(); ++i) action(*children[i]);
}

}  // namespace

QJNodeGroup::QJNodeGroup() : QJNodeGroup(nullptr) {}

QJNodeGroup::QJNodeGroup(QJData* data) : QJNode(data), dataGroup_(dynamic_cast<QJDataGroup*>(data)) {
    type_ = QJ_NODE_GROUP;
}

QJNodeGroup::~QJNodeGroup() {
    // Not `deleteAll`: the renderer would walk a node that is already half destroyed.
    for (QJNode* child : takeOutAll()) dispose(child);
}

void QJNodeGroup::addNode(QJNode* node) {
    QJNodeGroup::insertNode(node, getChildrenNumber());
}

void QJNodeGroup::insertNode(QJNode* node, int index) {
    if (!node) return;
    const bool isHeldSomewhere = node->getParent() || node->getReferenceCount() > 0;
    if (isHeldSomewhere && hasChild(node)) return;

    children_.insert(index >= 0 && index < getChildrenNumber() ? children_.begin() + index : children_.end(), node);
    if (sharesChildren_) node->reference();
    node->setView(view_);
    node->setParent(this);
    if (dataGroup_) dataGroup_->addData(node->getData());
    onChildAdded(*node);
    updateRender();
}

void QJNodeGroup::removeNode(QJNode* node) {
    if (takeOut(node)) updateRender();
}

void QJNodeGroup::removeAll() {
    takeOutAll();
    if (dataGroup_) dataGroup_->removeAll();
    updateRender();
}

void QJNodeGroup::deleteNode(QJNode* node) {
    if (!takeOut(node)) return;
    updateRender();
    dispose(node);
}

void QJNodeGroup::deleteAll() {
    if (children_.empty()) return;
    for (QJNode* child : takeOutAll()) dispose(child);
    updateRender();
}

bool QJNodeGroup::takeOut(QJNode* node) {
    const auto position = find(node);
    if (position == children_.end()) return false;

    children_.erase(position);
    if (dataGroup_) dataGroup_->removeData(node->getData());
    letGo(*node);
    return true;
}

QJNodeGroup::Children QJNodeGroup::takeOutAll() {
    Children children = std::exchange(children_, {});
    if (dataGroup_) {
        for (QJNode* child : children) dataGroup_->removeData(child->getData());
    }
    for (QJNode* child : children) letGo(*child);
    return children;
}

void QJNodeGroup::letGo(QJNode& child) {
    onChildRemoved(child);
    if (child.getParent() == this) child.setParent(nullptr);
    if (sharesChildren_) child.unreference();
}

void QJNodeGroup::dispose(QJNode* formerChild) const {
    if (sharesChildren_) {
        ReleaseQJNode(formerChild);
    } else {
        delete formerChild;
    }
}

QJNodeGroup::Children::const_iterator QJNodeGroup::find(const QJNode* node) const {
    // From both ends at once: hosts remove their markers oldest or newest first.
    for (auto front = children_.begin(), back = children_.end(); front < back; ++front) {
        if (*front == node) return front;
        if (*--back == node) return back;
    }
    return children_.end();
}

bool QJNodeGroup::hasChild(const QJNode* node) const {
    return find(node) != children_.end();
}

QJNode* QJNodeGroup::getChild(int index) const {
    return index >= 0 && index < getChildrenNumber() ? children_[index] : nullptr;
}

QJNode* QJNodeGroup::getChildByDataID(int id) const {
    for (QJNode* child : children_) {
        if (child->getData() && child->getData()->id == id) return child;
    }
    return nullptr;
}

void QJNodeGroup::setView(QJView* view) {
    QJNode::setView(view);
    forEachChild(children_, [&](QJNode& child) { child.setView(view); });
}

void QJNodeGroup::setVisible(bool visible) {
    QJNode::setVisible(visible);
    // Hiding a shared child would hide it in all the other groups too.
    if (!sharesChildren_) forEachChild(children_, [&](QJNode& child) { child.setVisible(visible); });
}

void QJNodeGroup::setAlpha(float opacity) {
    forEachChild(children_, [&](QJNode& child) { child.setAlpha(opacity); });
}

void QJNodeGroup::alpha(float factor) {
    forEachChild(children_, [&](QJNode& child) { child.alpha(factor); });
}

void QJNodeGroup::setColorMap(QJColorMap* colorMap) {
    QJNode::setColorMap(colorMap);
    forEachChild(children_, [&](QJNode& child) { child.setColorMap(colorMap); });
}

void QJNodeGroup::apply(QJNodeVisitor* visitor) {
    if (!visitor || !visitor->support(this)) return;
    visitor->accept(this);
    forEachChild(children_, [&](QJNode& child) { child.apply(visitor); });
}

void QJNodeGroup::apply(QJTriangleFunctor* functor) {
    if (functor) forEachChild(children_, [&](QJNode& child) { child.apply(functor); });
}

void QJNodeGroup::initRender() {
    QJNode::initRender();
    forEachChild(children_, [](QJNode& child) { child.initRender(); });
}

void QJNodeGroup::updateRenderMatrix(const Matrixf& parentMatrix) {
    renderMatrix_.mult(matrix_, parentMatrix);
    updateNodesRenderMatrix(renderMatrix_);
    applyViewFrustumCull();
}

void QJNodeGroup::updateNodesRenderMatrix(const Matrixf& matrix) {
    forEachChild(children_, [&](QJNode& child) { child.updateRenderMatrix(matrix); });
}

void QJNodeGroup::updateNormalMatrix(const Matrixf& normalMatrix) {
    QJNode::updateNormalMatrix(normalMatrix);
    forEachChild(children_, [&](QJNode& child) { child.updateNormalMatrix(normalMatrix); });
}

void QJNodeGroup::draw(char pass) {
    if (!visible_ || culled_) return;
    if (QJRender* render = getRender()) {
        render->render(pass);
    } else {
        QJNodeGroup::drawNodes(pass);
    }
}

void QJNodeGroup::drawNodes(char pass) {
    forEachChild(children_, [&](QJNode& child) { child.draw(pass); });
}
