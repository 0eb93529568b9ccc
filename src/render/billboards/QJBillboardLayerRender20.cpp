/*
 * Binds each program in turn, hands it the layer's matrices, and has the layer draw its nodes with
 * the program's position in the list as the pass.
 */
#include "render/billboards/QJBillboardLayerRender20.h"

#include "render/gl/GLState.h"
#include "render/shaders/QuadShaders.h"

namespace {

// Any type but text is taken for the texture program.
size_t billboardSlotOf(const QJShader20& program) {
    if (program.getType() == QJ_SHADER_TEXT) return QJTextShader20::kBillboardMatrix;
    return QJTextureShader20::kBillboardMatrix;
}

}  // namespace

void QJBillboardLayerRender20::initShader() {
    // Without this, a second call would double the passes.
    programs_.clear();
    for (const QJShaderType type : programTypes_) programs_.push_back(acquireShader(type));
}

void QJBillboardLayerRender20::render(char /*pass*/) {
    lazzyInit();
    const ScopedDrawOnTop onTop(depth_ == Depth::kOnTop);
    char pass = 0;
    for (const QJShaderRef& program : programs_) {
        program->use(node().getRenderMatrix());
        program->set(billboardSlotOf(*program), node().getBillboardMatrix());
        node().drawNodes(pass++);
    }
}
