/*
 * Walks a group's children once for each pass, so that lines of one kind keep their order and
 * share one binding of their program.
 */
#include "render/lines/LinePasses.h"

#include <utility>

#include "features/lines/QJLineNode.h"
#include "render/shaders/QJShader20.h"
#include "scene/QJNodeGroup.h"

namespace {

enum class Pass { kOrdinary, kOuterColor };

Pass passOf(const QJLineNode& line) {
    return line.getLineType() == QJLineType::kOuterColor ? Pass::kOuterColor : Pass::kOrdinary;
}

void drawPass(const QJNodeGroup& group, Pass pass, QJShader20& program) {
    bool isBound = false;
    for (QJNode* child : group.getChildren()) {
        // The type is tested first, as the cast holds only for line nodes.
        if (child->getType() != QJ_NODE_LINE || passOf(static_cast<const QJLineNode&>(*child)) != pass) continue;
        // exchange gives false at the first match alone.
        if (!std::exchange(isBound, true)) program.use(group.getRenderMatrix());
        child->draw(0);
    }
}

}  // namespace

void drawLineChildren(const QJNodeGroup& group, QJShader20& program, QJShader20& specialProgram) {
    drawPass(group, Pass::kOrdinary, program);
    drawPass(group, Pass::kOuterColor, specialProgram);
}
