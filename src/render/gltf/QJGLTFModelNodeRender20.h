#pragma once

#include <array>

#include "render/QJRender20.h"
#include "render/QJRenderCreator.h"
#include "scene/models/QJGLTFModelNode.h"

/// Draws a glTF model wherever it is told, so one renderer serves all placements of the model.
///
/// The first draw checks the document and resolves all that it refers to; what is unsound is left out from then on.
class QJGLTFModelNodeRender20 : public QJRender20For<QJGLTFModelNode> {
public:
    using QJRender20For::QJRender20For;

    /// Says where the next `render` draws. The matrices are not copied, and must last until then.
    void place(const Matrixf& projection, const Matrixf& modelView, const std::array<float, 9>& normal);
    /// Draws nothing unless the model was placed since the last call. The program of its version must be bound.
    void render(char pass) override;

    /// Sets the renderer up, as soon as the model has a document.
    void lazzyInit();

    // The steps of the set-up, with `initShader` and `initBuffers`, and their counterparts

    /// Matches the document's attributes and uniforms to the program's.
    virtual void initShaderExt() {}
    virtual void initTexture() {}
    virtual void initSkin() {}
    virtual void initAnimation() {}
    /// These have nothing to do: programs and textures go with the renderer, or with the view.
    virtual void releaseShader() {}
    virtual void releaseTexture() {}

    virtual void updateAnimation(float /*seconds*/) {}

protected:
    [[nodiscard]] virtual bool hasDocument() const = 0;
    /// The time since the last draw, for a model that moves.
    virtual float takeFrameTime() { return 0; }
    virtual void drawScene(const Matrixf& modelView) = 0;

private:
    const Matrixf* projectionMatrix_ = nullptr;
    const Matrixf* modelViewMatrix_ = nullptr;
    const std::array<float, 9>* normalMatrix_ = nullptr;
};

/// Chooses the renderer by the model's glTF version.
class QJGLTFModelNodeRender20Adaptor : public QJRenderAdaptor {
public:
    [[nodiscard]] bool isSupporting(uint64_t nodeType) const override { return (nodeType & QJ_NODE_GLTF_MODEL) != 0; }
    [[nodiscard]] std::unique_ptr<QJRender> constructQJRender(QJNode* node) const override;
};
