/*
 * Works out from the current frame buffer and a group's flags how a layer takes part in shadows,
 * and gives both passes the same light matrix, so that stored and looked-up depths agree.
 */
#include "render/floor/Shadows.h"

#include "render/floor/QJFrameBuffer.h"
#include "render/shaders/QJShader20.h"
#include "scene/QJNodeGroup.h"

namespace {

constexpr int kShadowMapUnit = 1;

}  // namespace

ShadowRole shadowRoleOf(const QJNode* layer) {
    if (!QJFrameBuffer::getCurrentFrameBuffer()) return ShadowRole::kNone;
    const auto* group = dynamic_cast<const QJNodeGroup*>(layer);
    if (!group) return ShadowRole::kNone;
    // The depth pass wins over the shadow flag: a group in it casts even when its shadows are not
    // enabled.
    if (group->getDepthPass()) return ShadowRole::kCasting;
    return group->getShadowEnabled() ? ShadowRole::kReceiving : ShadowRole::kNone;
}

void useDepthProgram(QJShader20& depthProgram) {
    depthProgram.use(QJFrameBuffer::getShadowViewProjectionMatrix());
}

void passShadowMap(QJShader20& program, size_t shadowMapSlot, size_t lightMatrixSlot) {
    // Needs a current frame buffer, which a layer found to be kReceiving implies.
    const QJRenderTarget* shadowMap = QJFrameBuffer::getCurrentFrameBuffer()->getRenderTargetByIndex(0);
    if (shadowMap) shadowMap->getTexture().bindOnUnit(kShadowMapUnit);
    program.set(shadowMapSlot, kShadowMapUnit);
    program.set(lightMatrixSlot, QJFrameBuffer::getShadowViewProjectionMatrix());
}
