/*
 * Draws a floor mark as a triangle strip for its band and a mesh for its fill, both with the
 * program its layer has bound.
 */
#include "render/polygons/PolygonMarkRenders.h"

#include "render/gl/GLState.h"

void QJPolygonMarkNodeRender20::initBuffers() {
    uploadShape(node().getPolygonData());
    updateLineVertexBuffer();
}

void QJPolygonMarkNodeRender20::updateLineVertexBuffer() {
    node().clearBandChanged();
    // An empty band leaves the old buffer in place, which does no harm because render() then skips
    // drawBand().
    if (!node().getBandVertices().empty()) borderBuffer_.upload(node().getBandVertices(), GL_DYNAMIC_DRAW);
}

void QJPolygonMarkNodeRender20::render(char /*pass*/) {
    lazzyInit();
    if (node().isBandChanged()) updateLineVertexBuffer();
    if (!node().getBandVertices().empty()) drawBand();
    fill(*shader_, node().getColor());
}

void QJPolygonMarkNodeRender20::drawBand() {
    // Pulls the band nearer in depth, so the coplanar fill drawn after it does not cover it.
    const ScopedPolygonOffset beforeFills(-1.0f, -1.0f);
    shader_->set(QJPolygonMarkShader20::kModelMatrix, node().getMatrix());
    shader_->set(QJPolygonMarkShader20::kColor, node().getLineColor());
    pointAttributes({{kPositionAttribute, borderBuffer_.name(), 3}});
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(node().getBandVertices().size()));
}
