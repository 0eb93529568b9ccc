#pragma once

#include <memory>
#include <vector>

#include "foundation/UniqueList.h"
#include "scene/QJNode.h"

class QJDataGroup;
class QJFrameBuffer;

/// A node that owns an ordered list of children and hands view, style, matrices and visitors down to them. When its
/// data is a `QJDataGroup`, the children's data enter and leave that group with the children.
class QJNodeGroup : public QJNode {
public:
    QJNodeGroup();
    explicit QJNodeGroup(QJData* data);
    ~QJNodeGroup() override;

    // Changing the children. Null, a node that is added twice and a node that is no child are ignored; a node that is
    // no child is not even read, so it may be a stale handle. Appending and removing take constant time.

    /// Appends the node and takes it over.
    virtual void addNode(QJNode* node);
    /// Like `addNode`, but before position `index`; an index outside the list appends.
    virtual void insertNode(QJNode* node, int index);
    /// Detaches a child; the caller owns it from then on.
    virtual void removeNode(QJNode* node);
    virtual void removeAll();
    virtual void deleteNode(QJNode* node);
    virtual void deleteAll();

    /// `addNode` for a node that the caller owns. Returns the new child.
    template <class Node>
    Node* adoptNode(std::unique_ptr<Node> node) {
        Node* child = node.release();
        addNode(child);
        return child;
    }

    /// In drawing and visiting order; none is null. Valid until the children next change.
    [[nodiscard]] const std::vector<QJNode*>& getChildren() const { return children_.items(); }
    [[nodiscard]] int getChildrenNumber() const { return static_cast<int>(children_.size()); }
    /// Null outside the list.
    [[nodiscard]] QJNode* getChild(int index) const;
    [[nodiscard]] QJNode* getChildByDataID(int id) const;
    /// Compares pointers only.
    [[nodiscard]] bool hasChild(const QJNode* node) const { return children_.contains(node); }

    using QJNode::updateRenderMatrix;
    void setView(QJView* view) override;
    void setVisible(bool visible) override;
    void setAlpha(float opacity) override;
    void alpha(float factor) override;
    void setColorMap(QJColorMap* colorMap) override;
    void apply(QJNodeVisitor* visitor) override;
    void apply(QJTriangleFunctor* functor) override;
    void initRender() override;
    void updateRenderMatrix(const Matrixf& parentMatrix) override;
    void updateNormalMatrix(const Matrixf& normalMatrix) override;
    /// Updates the children from `matrix` and leaves the group's own matrices alone.
    void updateNodesRenderMatrix(const Matrixf& matrix);

    /// A group with a renderer leaves its children to it; one without draws them in order.
    void draw(char pass) override;
    /// Draws the children, whatever the group's own flags say. For the group's renderer.
    virtual void drawNodes(char pass);

    // The floor's shadow pass

    virtual void setShadowEnabled(bool enabled) { shadowEnabled_ = enabled; }
    [[nodiscard]] virtual bool getShadowEnabled() const { return shadowEnabled_; }
    /// Set while the floor draws this group into the shadow map.
    void setDepthPass(bool depthPass) { depthPass_ = depthPass; }
    [[nodiscard]] bool getDepthPass() const { return depthPass_; }
    void setFrameBuffer(std::shared_ptr<QJFrameBuffer> frameBuffer) { frameBuffer_ = std::move(frameBuffer); }
    [[nodiscard]] QJFrameBuffer* getFrameBuffer() const { return frameBuffer_.get(); }

protected:
    /// Called for each child that comes or goes, by whichever operation, before the renderer is told. A child that
    /// goes is still alive. The destructor calls neither.
    virtual void onChildAdded(QJNode& /*child*/) {}
    virtual void onChildRemoved(QJNode& /*child*/) {}

    /// For the constructor of a group whose children other such groups may hold too. It then counts its children
    /// instead of owning them, and deletes one only as its last holder.
    void shareChildren() { sharesChildren_ = true; }

    [[nodiscard]] QJDataGroup* getDataGroup() const { return dataGroup_; }

private:
    /// Takes the node out of the list and the data group. False when it is no child.
    bool takeOut(QJNode* node);
    /// Empties the list and takes the children's data out of the data group.
    std::vector<QJNode*> takeOutAll();
    void letGo(QJNode& child);
    void dispose(QJNode* formerChild) const;

    /// Owned, or counted when `sharesChildren_` is set.
    UniqueList<QJNode> children_;
    QJDataGroup* dataGroup_ = nullptr;
    std::shared_ptr<QJFrameBuffer> frameBuffer_;
    bool sharesChildren_ = false;
    bool shadowEnabled_ = false;
    bool depthPass_ = false;
};
