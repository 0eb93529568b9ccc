#pragma once

#include <memory>

class QJNode;
class QJView;

/// Draws one node, which owns it. A renderer makes no GL call before its first `render`, and may outlive its node
/// until the view's next frame: its destructor must not touch the node.
class QJRender {
public:
    enum class RenderMode { kAll = 0, kSelectedOnly = 1 };

    explicit QJRender(QJNode* node) : node_(node) {}
    virtual ~QJRender() = default;
    QJRender(const QJRender&) = delete;
    QJRender& operator=(const QJRender&) = delete;

    /// Asks for the GL objects to be built anew at the next draw.
    virtual void reset() {}
    /// Notes that the node's data or children changed.
    virtual void update() { updated_ = true; }
    /// Pass 0 is the ordinary draw; a layer that draws its nodes in several passes gives the others their meaning.
    virtual void render(char pass) = 0;
    virtual void setRenderMode(RenderMode /*mode*/) {}
    virtual void setSelected(bool /*selected*/) {}
    /// For the renderer of a `QJColorMapLayer`: uploads the picture of the layer's colour map, at once.
    virtual void updateTexture() {}

protected:
    QJNode* const node_;
    bool updated_ = false;
};

/// A new renderer for the node; null for null, and for a node type that has none.
[[nodiscard]] std::unique_ptr<QJRender> QJCreateRender(QJNode* node);

/// Whether model layers draw all their models as one mesh, which the shader lights.
[[nodiscard]] bool QJHasModelBatchDraw();

/// Keeps the renderer of a dying node until `QJReleaseViewRender`, when the view's GL context is current.
void QJAddViewRenderToReleaser(QJView* view, std::unique_ptr<QJRender> render);

/// Deletes the renderers kept for the view, oldest first.
void QJReleaseViewRender(QJView* view);
