/*
 * Uploads a slab's vertices and indices and draws them according to the shadow role of its layer.
 * For plain and shadowed drawing the layer has already bound the matching program, and the slab
 * adds its own uniforms; for the depth pass it binds the program itself. The vertices start with w
 * = 1 and change to a depth bias when the slab first receives a shadow.
 */
#include "render/areas/QJExtentNodeRender20.h"

#include "database/data/areas/QJExtent.h"
#include "render/areas/AreaMesh.h"
#include "render/areas/QJColorMapLayerRender20.h"
#include "render/floor/QJFrameBuffer.h"
#include "render/floor/Shadows.h"
#include "render/shaders/AreaShaders.h"

void QJExtentNodeRender20::initShader() {
    shader_ = acquireShader(QJ_SHADER_EXTENT);
    depthShader_ = acquireShader(QJ_SHADER_RENDER_TO_DEPTH);
    shadowShader_ = acquireShader(QJ_SHADER_EXTENT_SHADOW);
}

void QJExtentNodeRender20::initBuffers() {
    const QJExtent& extent = *node().getExtentData();
    Indices indices;
    faces_ = appendIndices(indices, extent.indices);
    // The strips share the index buffer, but each keeps its own range, because drawing two strips
    // as one would add triangles between them.
    for (const auto& strip : extent.sideStrips) sideStrips_.push_back(appendIndices(indices, strip));
    indices_.upload(indices);
    updateBuffer();
}

void QJExtentNodeRender20::releaseBuffers() {
    vertices_ = {};
    indices_ = {};
    // `initBuffers` appends to this list, so old ranges left here would be drawn along with the
    // new ones.
    sideStrips_.clear();
    initialized_ = false;
}

void QJExtentNodeRender20::updateBuffer() {
    // Once the bias is in use, each later upload has to include it. The flag also outlives
    // `releaseBuffers`, so rebuilt buffers get the bias again.
    if (hasDepthBias_) {
        updateShadowBuffer();
    } else {
        vertices_.upload(areaVerticesOf(node()), GL_DYNAMIC_DRAW);
    }
    updated_ = false;
}

void QJExtentNodeRender20::updateShadowBuffer() {
    std::vector<AreaVertex> vertices = areaVerticesOf(node());
    const std::vector<Vec3f>& normals = node().getExtentData()->normals;
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Replaces the w = 1 from `areaVerticesOf`. A vertex without a normal gets the bias of a
        // default vector.
        vertices[i].position.w() = QJFrameBuffer::getDepthBias(i < normals.size() ? normals[i] : Vec3f());
    }
    vertices_.upload(vertices, GL_DYNAMIC_DRAW);
}

void QJExtentNodeRender20::initShadowBuffer() {
    hasDepthBias_ = true;
    updateShadowBuffer();
}

void QJExtentNodeRender20::render(char /*pass*/) {
    // Must come before the buffers are built, since `initBuffers` dereferences the data unchecked.
    if (!node().getExtentData()) return;
    lazzyInit();
    if (updated_) updateBuffer();

    switch (shadowRoleOf(node().getParent())) {
        case ShadowRole::kNone:
            renderWith(*shader_);
            break;
        case ShadowRole::kCasting:
            renderDepthToTexture();
            break;
        case ShadowRole::kReceiving:
            renderWithShadow();
            break;
    }
}

void QJExtentNodeRender20::renderWithShadow() {
    if (!hasDepthBias_) initShadowBuffer();
    renderWith(*shadowShader_);
}

void QJExtentNodeRender20::renderWith(QJShader20& program) {
    // The map is bound only for a slab that wants it. If the layer has none, the slab falls back
    // to its colours.
    const bool isTextured = node().useTexture() && QJColorMapLayerRender20::bindColorMapFor(node());
    program.set(QJAreaShader20::kIsTexture, isTextured);
    program.set(QJAreaShader20::kTopColor, node().getTopColor());
    pointAttributes({areaPositions(vertices_), areaColors(vertices_), areaTextureCoords(vertices_)});
    indices_.bind();

    program.set(QJAreaShader20::kIsTop, QJAreaShader20::kTopFace);
    GLIndexList::drawBound(GL_TRIANGLES, faces_);
    // The same buffers serve the sides; only this uniform tells the program to stop using the top
    // colour.
    program.set(QJAreaShader20::kIsTop, QJAreaShader20::kSideFace);
    drawSides();
}

void QJExtentNodeRender20::renderDepthToTexture() {
    useDepthProgram(*depthShader_);
    // Depth needs positions alone, so colours and texture coordinates are left out.
    pointAttributes({areaPositions(vertices_)});
    indices_.bind();
    GLIndexList::drawBound(GL_TRIANGLES, faces_);
    drawSides();
}

void QJExtentNodeRender20::drawSides() const {
    for (const IndexRange strip : sideStrips_) GLIndexList::drawBound(GL_TRIANGLE_STRIP, strip);
}
