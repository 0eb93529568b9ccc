#pragma once

#include <memory>

#include "database/data/QJData.h"
#include "foundation/Math.h"
#include "scene/QJNodeType.h"

class QJColorMap;
class QJNodeVisitor;
class QJRender;
class QJTriangleFunctor;
class QJView;
struct QJTheme;

/// Base of everything in the scene graph: shows one data object at a place of its own, through its own renderer.
class QJNode {
public:
    /// Which models of a model layer are drawn.
    enum class RenderMode { kAll = 0, kSelectedOnly = 1 };

    QJNode();
    /// Holds a reference to `data` for as long as the node lives.
    explicit QJNode(QJData* data);
    /// Hands the renderer to the view's releaser, so that no GL call is made here. The node must have left its parent.
    virtual ~QJNode();
    QJNode(const QJNode&) = delete;
    QJNode& operator=(const QJNode&) = delete;

    /// Count the groups that share this node; neither deletes it (see `ReleaseQJNode`).
    void reference() { ++referenceCount_; }
    void unreference() { --referenceCount_; }
    [[nodiscard]] int getReferenceCount() const { return referenceCount_; }

    // Place in the tree

    [[nodiscard]] QJNodeType getType() const { return type_; }
    [[nodiscard]] QJData* getData() const { return data_.get(); }
    [[nodiscard]] QJView* getView() const { return view_; }
    [[nodiscard]] QJNode* getParent() const { return parent_; }
    virtual void setView(QJView* view) { view_ = view; }
    /// Only notes the parent; `QJNodeGroup::addNode` is what makes a child.
    virtual void setParent(QJNode* parent) { parent_ = parent; }
    /// Leaves the parent group; the caller owns the node from then on.
    virtual void removeFromParent();

    virtual void apply(QJNodeVisitor* visitor);
    virtual void apply(QJTriangleFunctor* /*functor*/) {}

    // State

    [[nodiscard]] bool getVisible() const { return visible_; }
    [[nodiscard]] bool getSelected() const { return selected_; }
    [[nodiscard]] bool getMasked() const { return masked_; }
    [[nodiscard]] bool getHighlight() const { return highlight_; }
    /// False while the view's level lies outside the levels at which the node shows.
    [[nodiscard]] bool isPickable() const { return pickable_; }
    /// The result of the last frustum test.
    [[nodiscard]] bool isCulled() const { return culled_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    virtual void setMasked(bool masked);
    virtual void setHighlight(bool highlight);

    // Style. Themes and the colour map are not owned.

    [[nodiscard]] QJTheme* getTheme() const { return theme_; }
    [[nodiscard]] QJTheme* getSelectedTheme() const { return selectedTheme_; }
    [[nodiscard]] QJColorMap* getColorMap() const { return colorMap_; }
    [[nodiscard]] float getBaseAlpha() const { return baseAlpha_; }
    virtual void setTheme(QJTheme* theme) { theme_ = theme; }
    virtual void setSelectedTheme(QJTheme* theme) { selectedTheme_ = theme; }
    virtual void setColorMap(QJColorMap* colorMap) { colorMap_ = colorMap; }
    /// Sets the opacity.
    virtual void setAlpha(float /*opacity*/) {}
    /// Fades the node to `factor` times its base alpha.
    virtual void alpha(float /*factor*/) {}
    virtual void setRenderMode(RenderMode /*mode*/) {}

    // Extent

    /// The box in the node's own coordinates, fetched from the data until it is valid and kept from then on.
    virtual const BoundingBox& getBoundingBox();
    /// Width and height on screen, in screen points; zero for nodes that do not keep one.
    virtual const Vec2f& getPointRange();
    /// The anchor on screen, in screen points; zero for nodes that do not keep one.
    virtual const Vec3f& getPointCoord();

    // Transform. Each of the six setters rebuilds the local matrix and then the render matrix.

    [[nodiscard]] const Vec3f& getTranslate() const { return translation_; }
    [[nodiscard]] const Vec3f& getRotate() const { return rotation_; }
    [[nodiscard]] const Vec3f& getScale() const { return scaleFactor_; }
    /// Moves by `offset` in map units.
    virtual void translate(Vec3f offset);
    /// Turns further by `angles`, in radians about x, y and z.
    virtual void rotate(Vec3f angles);
    virtual void scale(Vec3f factors);
    /// Unlike `translate`, this takes scene units.
    virtual void setTranslate(Vec3f translation);
    virtual void setRotate(Vec3f angles);
    virtual void setScale(Vec3f factors);

    [[nodiscard]] const Matrixf& getMatrix() const { return matrix_; }
    /// From the node's own coordinates to clip space.
    [[nodiscard]] const Matrixf& getRenderMatrix() const { return renderMatrix_; }
    [[nodiscard]] const Matrixf& getNormalMatrix() const { return normalMatrix_; }
    /// Rebuilds the local matrix: scale and rotation about the middle of the box's bottom, then the translation.
    virtual void updateMatrix();
    /// Appends `matrix` to the local matrix. The render matrix stays as it is.
    virtual void updateMatrix(const Matrixf& matrix);
    /// Computes the render matrix from the ancestors' local matrices, for a node added between two frames.
    virtual void initRenderMatrix();
    /// Updates from the parent's render matrix or, at the root, from the view's.
    virtual void updateRenderMatrix();
    virtual void updateRenderMatrix(const Matrixf& parentMatrix);
    virtual void updateNormalMatrix(const Matrixf& normalMatrix) { normalMatrix_ = normalMatrix; }
    virtual void applyViewFrustumCull();

    // Drawing

    [[nodiscard]] QJRender* getRender() const { return render_.get(); }
    /// Gives the node its renderer, unless it has one or its type has none.
    virtual void initRender();
    /// Tells the renderer that what the node shows has changed.
    void updateRender();
    /// Asks the renderer to build its GL objects anew.
    virtual void rebuild();
    virtual void draw(char pass);

protected:
    /// Rebuilds the local matrix and then the render matrix.
    void refreshMatrices();

    QJNodeType type_ = QJ_NODE_BASE;
    bool pickable_ = true;
    bool visible_ = true;
    bool selected_ = false;
    bool highlight_ = false;
    bool culled_ = false;
    float baseAlpha_ = 1.0f;
    BoundingBox boundingBox_;

    QJNode* parent_ = nullptr;
    QJView* view_ = nullptr;
    QJTheme* theme_ = nullptr;
    QJTheme* selectedTheme_ = nullptr;
    QJColorMap* colorMap_ = nullptr;

    Vec3f translation_;
    Vec3f rotation_;
    Vec3f scaleFactor_{1.0f, 1.0f, 1.0f};
    Matrixf matrix_;
    Matrixf renderMatrix_;
    Matrixf normalMatrix_;

private:
    int referenceCount_ = 0;
    bool masked_ = false;
    QJDataRef<QJData> data_;
    std::unique_ptr<QJRender> render_;
};

/// Deletes a node that no group shares any more. Never changes the count.
void ReleaseQJNode(QJNode* node);

/// The key of the GL context that the node's view draws into; null without a node or a view.
void* QJGetNodeViewContext(const QJNode* node);
