/*
 * Keeps the child list, the children's parent links and the data group in step, and passes state,
 * matrices and drawing down the tree. Nodes come in through `insertNode` and leave through
 * `takeOut` or `takeOutAll`, which both finish with `letGo`. The public operations add the call to
 * `updateRender` and, where they delete, `dispose`. Whether a child is deleted outright or counted
 * depends on `sharesChildren_`, which must therefore be set before the first child is added.
 */
#include "scene/QJNodeGroup.h"

#include "database/data/QJDataGroup.h"
#include "render/QJRender.h"
#include "scene/QJNodeVisitor.h"

namespace {

/// Goes by position, so that `action` may change the list: drawing and styling call the host, which may call back.
template <class Action>
void forEachChild(const UniqueList<QJNode>& children, Action action) {
    // The size is read anew in each round, so a list that shrinks meanwhile ends the walk instead
    // of leaving a stale bound. Children appended meanwhile are visited too.
    for (size_t i = 0; i < children.size(); ++i) action(*children.at(i));
}

}  // namespace

QJNodeGroup::QJNodeGroup() : QJNodeGroup(nullptr) {}

QJNodeGroup::QJNodeGroup(QJData* data) : QJNode(data), dataGroup_(dynamic_cast<QJDataGroup*>(data)) {
    type_ = QJ_NODE_GROUP;
}

// The derived part is already gone here, so `letGo` reaches this class's empty `onChildRemoved`
// and not an override.
QJNodeGroup::~QJNodeGroup() {
    // Not `deleteAll`: the renderer would walk a node that is already half destroyed.
    for (QJNode* child : takeOutAll()) dispose(child);
}

// The qualified call bypasses an override of `insertNode`. A subclass that must notice each new
// child should use `onChildAdded`, which both ways in reach.
void QJNodeGroup::addNode(QJNode* node) {
    QJNodeGroup::insertNode(node, getChildrenNumber());
}

void QJNodeGroup::insertNode(QJNode* node, int index) {
    // A negative index becomes the end: with three children, -1 turns into 3. A refused node
    // leaves before anything about it is changed.
    if (!children_.insert(node, index >= 0 ? index : children_.size())) return;
    // Balanced by the `unreference` in `letGo`.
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
    // Also clears data that has no child node here, which `takeOutAll` leaves in the group.
    if (dataGroup_) dataGroup_->removeAll();
    updateRender();
}

void QJNodeGroup::deleteNode(QJNode* node) {
    if (!takeOut(node)) return;
    updateRender();
    dispose(node);
}

void QJNodeGroup::deleteAll() {
    if (children_.size() == 0) return;
    for (QJNode* child : takeOutAll()) dispose(child);
    updateRender();
}

bool QJNodeGroup::takeOut(QJNode* node) {
    // The list is asked first because `node` may be stale; it is read only once it is known to be
    // a child.
    if (!children_.remove(node)) return false;
    if (dataGroup_) dataGroup_->removeData(node->getData());
    letGo(*node);
    return true;
}

std::vector<QJNode*> QJNodeGroup::takeOutAll() {
    // The list is emptied before any hook runs, so `onChildRemoved` sees a group without children
    // here, while after `takeOut` it sees the remaining ones.
    std::vector<QJNode*> children = children_.takeAll();
    if (dataGroup_) {
        for (QJNode* child : children) dataGroup_->removeData(child->getData());
    }
    for (QJNode* child : children) letGo(*child);
    return children;
}

void QJNodeGroup::letGo(QJNode& child) {
    onChildRemoved(child);
    // A shared child may have been added to another group since, and that group's parent link must
    // stay.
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

QJNode* QJNodeGroup::getChild(int index) const {
    return index >= 0 && index < getChildrenNumber() ? children_.at(index) : nullptr;
}

// Searches the direct children only; the first match wins, and children without data are passed
// over.
QJNode* QJNodeGroup::getChildByDataID(int id) const {
    for (QJNode* child : getChildren()) {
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

// The group stores no opacity itself, here or in `alpha`, so a child added later keeps its own.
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
    // Must come before the children are updated, as they take this result for their parent matrix.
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
        // Qualified, so an override of `drawNodes` is not used when there is no renderer.
        QJNodeGroup::drawNodes(pass);
    }
}

void QJNodeGroup::drawNodes(char pass) {
    forEachChild(children_, [&](QJNode& child) { child.draw(pass); });
}
