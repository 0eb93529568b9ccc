/*
 * Draws one room in the passes that its layer asks for: outline, faces, and the picture on the
 * roof. Vertices and indices are uploaded at first use, while the theme and selection textures
 * wait until they are needed. The layer binds the model program and sets the uniforms of a pass,
 * and the room adds its colours, textures and index ranges. In batch mode the room has no mesh of
 * its own and draws only its picture.
 */
#include "render/areas/QJModelNodeRender20.h"

#include "database/data/areas/QJModel.h"
#include "database/data/pictures/QJImage.h"
#include "render/areas/AreaMesh.h"
#include "render/areas/QJModelLayerRender20.h"
#include "render/floor/Shadows.h"
#include "render/gl/GLState.h"
#include "render/shaders/AreaShaders.h"
#include "view/QJView.h"

void QJModelNodeRender20::initShader() {
    shader_ = acquireShader(QJ_SHADER_MODEL);
    depthShader_ = acquireShader(QJ_SHADER_RENDER_TO_DEPTH);
    shadowShader_ = acquireShader(QJ_SHADER_MODEL_SHADOW);
}

void QJModelNodeRender20::initBuffers() {
    // Leaves `vertices_` empty, which `render` later takes as the sign that the layer draws this
    // room's mesh.
    if (QJModelLayerRender20::hasBatchDraw()) return;

    const QJModel& model = *node().getModelData();
    // Roof, walls and outlines index the same vertices, so a single index buffer with three ranges
    // serves all passes.
    Indices indices;
    roof_ = appendIndices(indices, model.indices);
    walls_ = appendWalls(indices, model);
    outlines_ = appendOutlines(indices, model);
    indices_.upload(indices);
    updateBuffer();
    lineWidth_ = node().getLineWidth();
}

void QJModelNodeRender20::releaseBuffers() {
    vertices_ = {};
    indices_ = {};
    releaseTexture();
    releaseSelectedTexture();
    initialized_ = false;
}

void QJModelNodeRender20::releaseTexture() {
    themeTexture_ = {};
    imageVertices_ = {};
    imageIndices_ = {};
}

void QJModelNodeRender20::releaseSelectedTexture() {
    selectedTexture_ = {};
    selectedTextureCoords_ = {};
}

void QJModelNodeRender20::updateBuffer() {
    vertices_.upload(areaVerticesOf(node()), GL_DYNAMIC_DRAW);
    updated_ = false;
}

bool QJModelNodeRender20::initTexture() {
    // A failed load is tried again at the next call, so a theme image that the node gets later
    // still appears. Once loaded, texture and geometry are kept until `releaseTexture`.
    if (themeTexture_) return true;
    themeTexture_ = GLTexture::fromPicture(node().getThemeImage());
    if (!themeTexture_) return false;
    drawTopImage();
    return true;
}

void QJModelNodeRender20::drawTopImage() {
    node().initModeImageElements();
    imageVertices_.upload(node().getImageVertices(), node().getImageTextureCoords());
    imageIndices_.upload(node().getImageIndices());
}

bool QJModelNodeRender20::initSelectedTexture() {
    if (!selectedTexture_) {
        // Repeating lets texture coordinates beyond 1 tile the picture across the roof.
        selectedTexture_ = GLTexture::fromPicture(node().getSelectedTexture(), TextureSampling(GL_REPEAT));
        if (!selectedTexture_) return false;

        node().initSelectedTextureCoords();
        const std::vector<Vec2f>& coords = node().getSelectedTextureCoords();
        if (!coords.empty()) selectedTextureCoords_.upload(coords);
    }
    // True only if texture and coordinates both exist. A picture without coordinates could not be
    // laid on the faces.
    return static_cast<bool>(selectedTextureCoords_);
}

void QJModelNodeRender20::render(char pass) {
    if (!node().getModelData()) return;
    lazzyInit();
    // Comes before the check of `vertices_`, because a batched room still draws its own picture.
    if (pass == kPicturePass) return renderImage();
    // The layer draws the rest of a batched room.
    if (!vertices_) return;

    if (updated_) updateBuffer();
    if (pass == kOutlinePass) return renderLine();
    if (pass != kFacePass) return;

    // Casting is tested first, so a room throws its shadow whether or not it is selected and
    // whatever its render mode.
    if (shadowRoleOf(node().getParent()) == ShadowRole::kCasting) {
        renderUseDepthShader();
    } else if (selected_) {
        renderSelectedPlane();
    } else if (renderMode_ == RenderMode::kAll) {
        renderPlane();
    }
}

void QJModelNodeRender20::renderLine() {
    shader_->set(QJModelShader20::kLineColor, node().getLineColor());
    setGLLineWidth(lineWidth_);
    pointAttributes({areaPositions(vertices_)});
    indices_.bind();

    IndexRange loops = outlines_;
    // Shortens the range to the first loop. If that has 5 points, 8 indices are drawn and the
    // segments of the other loops are left out.
    if (isOrthographic()) loops.count = firstOutlineIndexCount(*node().getModelData());
    GLIndexList::drawBound(GL_LINES, loops);
}

void QJModelNodeRender20::renderPlane() {
    const bool showsColorMap = node().useColorMap() && QJColorMapLayerRender20::bindColorMapFor(node());
    // An attribute without a buffer tells `drawFaces` to use no texture.
    drawFaces(showsColorMap ? areaTextureCoords(vertices_) : VertexAttribute());
}

void QJModelNodeRender20::renderSelectedPlane() {
    // The coordinates are uploaded only after the texture has loaded. Without them `drawFaces`
    // falls back to plain colours, so a missing selection picture does not hide the room.
    if (initSelectedTexture()) selectedTexture_.bind();
    drawFaces({kTextureCoordAttribute, selectedTextureCoords_.name(), 2});
}

void QJModelNodeRender20::drawFaces(const VertexAttribute& textureCoords) {
    // Set anew for each room, since the room before it may have left the uniform in the other
    // state.
    shader_->set(QJModelShader20::kIsTexture, textureCoords.buffer != 0);
    shader_->set(QJModelShader20::kTopColor, node().getColor());
    pointAttributes({areaPositions(vertices_), areaColors(vertices_), textureCoords});
    indices_.bind();

    shader_->set(QJModelShader20::kIsTop, QJModelShader20::kTopFace);
    GLIndexList::drawBound(GL_TRIANGLES, roof_);
    // The orthographic view is flat: it leaves out the walls, just as `renderLine` leaves out all
    // loops but the first.
    if (isOrthographic()) return;
    shader_->set(QJModelShader20::kIsTop, QJModelShader20::kSideFace);
    GLIndexList::drawBound(GL_TRIANGLES, walls_);
}

void QJModelNodeRender20::renderImage() {
    // A room that uses the heat map shows no theme picture, which would cover the colours on its
    // roof.
    if (!initTexture() || node().useColorMap()) return;
    themeTexture_.bind();
    shader_->set(QJModelShader20::kIsTexture, true);
    imageVertices_.point();
    imageIndices_.draw(GL_TRIANGLES);
}

void QJModelNodeRender20::renderUseDepthShader() {
    // Replaces whatever program is bound, as the layer binds none before its rooms cast their
    // shadows.
    useDepthProgram(*depthShader_);
    pointAttributes({areaPositions(vertices_)});
    indices_.bind();
    GLIndexList::drawBound(GL_TRIANGLES, roof_);
    // Walls are drawn here in the orthographic view too, so the shadow map does not depend on the
    // projection mode.
    GLIndexList::drawBound(GL_TRIANGLES, walls_);
}

bool QJModelNodeRender20::isOrthographic() const {
    const QJView* view = node().getView();
    // A node that is in no view counts as not orthographic and gets walls and all outlines.
    return view && view->getProjectionMode() == ProjectionMode::kOrthographic;
}
