/*
 * Uploads the mesh of a line and draws it with one of two programs, chosen by the line type.
 * render first lets the node rebuild for a changed scale, then uploads what is new, then binds the
 * texture, sets the uniforms and issues the draw. The program must already be bound, since nothing
 * here does so.
 */
#include "render/lines/QJLineNodeRender20.h"

#include "render/gl/GLState.h"
#include "render/shaders/LineShaders.h"
#include "view/QJView.h"

namespace {

GLenum primitiveOf(QJLineMode mode) {
    if (mode == QJLineMode::kPixel) return GL_LINE_STRIP;
    return mode == QJLineMode::kStrip ? GL_TRIANGLE_STRIP : GL_TRIANGLES;
}

/// Undoes the map's rotation about a cross line's own axis, whichever way up that points.
Matrixf turnToCamera(const QJLineNode& line) {
    const Vec3f& axis = line.getCrossLineAxis();
    const float rotation = line.getView()->getRotate();
    // A turn of 30 about an axis that points down equals -30 about one that points up, so the sign
    // flips with z.
    return Matrixf::rotate(axis.z() >= 0 ? -rotation : rotation, axis);
}

const GLTexture& dashTextureOf(const QJShader20& program, QJLineType type) {
    // Any type that is no dash pattern uses the solid texture.
    const QJLineType pattern = isDashPattern(type) ? type : QJLineType::kSolid;
    return static_cast<const QJLineShader20&>(program).lineTextures()[static_cast<size_t>(pattern)];
}

}  // namespace

void QJLineNodeRender20::releaseBuffers() {
    vertices_ = {};
    indices_ = {};
    // No mesh that gets uploaded has zero indices, so this forces the next index upload.
    indexCount_ = 0;
    initialized_ = false;
}

bool QJLineNodeRender20::initArrowTexture() {
    if (!node().getImage()) return false;
    if (!arrowTexture_) arrowTexture_ = GLTexture::fromPicture(node().getImage(), GL_REPEAT);
    return true;
}

void QJLineNodeRender20::udpateBuffer() {
    updated_ = false;
    const LineMesh& mesh = node().getMesh();
    if (mesh.indices.empty()) return;

    vertices_.upload(mesh.vertices, mesh.textureCoords, GL_DYNAMIC_DRAW);
    // Only mode and count are compared: a strip of 12 indices rebuilt as another strip of 12 gets
    // new vertices alone.
    if (mesh.mode == indexedMode_ && mesh.indices.size() == indexCount_) return;
    indices_.upload(mesh.indices);
    indexedMode_ = mesh.mode;
    indexCount_ = mesh.indices.size();
}

void QJLineNodeRender20::render(char /*pass*/) {
    const bool hasOuterColor = node().getLineType() == QJLineType::kOuterColor;
    if (hasOuterColor && !initArrowTexture()) return;

    // Before the upload, or this frame would show the mesh of the old scale.
    if (node().isBuiltForOtherScale()) node().updateVerticesForKeepScale();
    lazzyInit();
    // An upload within lazzyInit has cleared the flag, so the mesh does not go up twice.
    if (updated_) udpateBuffer();
    if (node().getMesh().indices.empty()) return;

    const ScopedDrawOnTop onTop(node().getDepthMode() == QJLineDepthMode::kOnTop);
    hasOuterColor ? renderWithOuterColr() : renderDashesOrArrows();
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Program supplies the slot numbers and must be the class of the program passed in.
template <class Program>
void QJLineNodeRender20::placeAndClip(QJShader20& program) const {
    const QJLineNode& line = node();
    const bool turns = line.getIsCrossLine() && line.getView();
    program.set(Program::kLineOffset, line.getLineOffset());
    program.set(Program::kRotationMatrix, turns ? turnToCamera(line) : Matrixf());
    program.set(Program::kPivot, turns ? line.getCrossLinePivot() : Vec3f());

    // Set here and not by the route line's renderer, because a rebuild for a new scale moves the anchor's v.
    program.set(Program::kTraceLineType, static_cast<int>(line.getTraceLineType()));
    program.set(Program::kTraceV, line.getCurrentTraceTexCoordV());
}

void QJLineNodeRender20::renderDashesOrArrows() {
    QJShader20& program = *shader_;
    const QJLineType type = node().getLineType();
    // A picture line without a picture falls back to a line texture.
    const bool hasArrows = type == QJLineType::kImage && initArrowTexture();
    (hasArrows ? arrowTexture_ : dashTextureOf(program, type)).bind();

    placeAndClip<QJLineShader20>(program);
    program.set(QJLineShader20::kIsArrow, hasArrows);
    program.set(QJLineShader20::kTexture, 0);
    program.set(QJLineShader20::kColor, node().getColors().front());
    drawMesh();
}

void QJLineNodeRender20::renderWithOuterColr() {
    QJShader20& program = *specialShader_;
    // Bound before the sampling is set, which goes to the bound texture; it was made to repeat.
    arrowTexture_.bind();
    // The gaps between the pictures show the picture's edge, which must not blend with the inside.
    TextureSampling(GL_CLAMP_TO_EDGE, GL_NEAREST).apply();

    placeAndClip<QJLineSpecialShader20>(program);
    program.set(QJLineSpecialShader20::kTexture, 0);
    program.set(QJLineSpecialShader20::kInnerColor, node().getColors().front());
    program.set(QJLineSpecialShader20::kOuterColor, node().getLineOuterColor());
    program.set(QJLineSpecialShader20::kStepLength, node().getLineTexSperateRatio());
    drawMesh();
}

void QJLineNodeRender20::drawMesh() const {
    // Width matters to GL_LINE_STRIP alone. The mode is that of the uploaded indices.
    if (indexedMode_ == QJLineMode::kPixel) setGLLineWidth(node().getLineWidth());
    vertices_.point();
    indices_.draw(primitiveOf(indexedMode_));
}
