/*
 * Hands out programs from a cache keyed by GL context and type, creating each on its first
 * request. Each `QJShaderContextUse` counts as a user of its context for as long as it lives, and
 * the last to go clears that context's programs. A cleared object that is still referenced moves
 * to a retired list, so that its holders' pointers stay valid until a later clear finds it
 * unreferenced.
 */
#include "render/shaders/QJShader20Creator.h"

#include <algorithm>

#include "render/QJViewResources.h"
#include "render/shaders/AreaShaders.h"
#include "render/shaders/FlatShaders.h"
#include "render/shaders/GltfShaders.h"
#include "render/shaders/LineShaders.h"
#include "render/shaders/QuadShaders.h"

QJShader20Creator* QJShader20Creator::instance() {
    static auto* const creator = new QJShader20Creator;
    return creator;
}

QJShader20* QJShader20Creator::getOrCreateShader20(void* context, QJShaderType type) {
    // An unknown context gets an entry with no users here, which remains until `clearShader20s` is
    // called for it.
    return getOrCreateShader20ByType(type, contexts_[context].shaders);
}

QJShader20* QJShader20Creator::getOrCreateShader20ByType(QJShaderType type, Shaders& shaders) {
    for (const auto& shader : shaders) {
        // This match relies on each class passing its base the same type that the switch below
        // lists for it; otherwise every request would add another object.
        if (shader->getType() == type) return shader.get();
    }
    auto created = createShader20ByType(type);
    // The vector may move its elements as it grows, but the objects stay put, so pointers handed
    // out earlier remain valid. A null result is not stored.
    return created ? shaders.emplace_back(std::move(created)).get() : nullptr;
}

void QJShader20Creator::clearShader20s(void* context) {
    const auto entry = contexts_.find(context);
    if (entry == contexts_.end()) return;

    for (auto& shader : entry->second.shaders) {
        // The GL objects go now, while the context is current. A holder that gives back its
        // reference later finds program 0.
        shader->releaseProgram();
        retired_.push_back(std::move(shader));
    }
    entry->second.shaders.clear();
    // While users remain, the entry must stay because it holds their count. If it were erased at
    // 2, the next user to leave would start from a fresh 0, reach -1 and never trigger the clear.
    if (entry->second.userCount == 0) contexts_.erase(entry);

    const auto isUnused = [](const auto& shader) { return shader->getReferenceCount() <= 0; };
    // This sweeps objects retired by earlier clears as well. A program that nobody referenced is
    // destroyed here at once, so a pointer kept without a reference does not survive a clear.
    retired_.erase(std::remove_if(retired_.begin(), retired_.end(), isUnused), retired_.end());
}

std::unique_ptr<QJShader20> QJShader20Creator::createShader20ByType(QJShaderType type) {
    // clang-format off
    switch (type) {
        case QJ_SHADER_MODEL: return std::make_unique<QJModelShader20>();
        case QJ_SHADER_TEXTURE: return std::make_unique<QJTextureShader20>();
        case QJ_SHADER_GEOMETRY: return std::make_unique<QJGeometryShader20>();
        case QJ_SHADER_LINE: return std::make_unique<QJLineShader20>();
        case QJ_SHADER_EXTENT: return std::make_unique<QJExtentShader20>();
        case QJ_SHADER_TEXT: return std::make_unique<QJTextShader20>();
        case QJ_SHADER_POLYGON: return std::make_unique<QJPolygonShader20>();
        case QJ_SHADER_POLYGON_MARK: return std::make_unique<QJPolygonMarkShader20>();
        case QJ_SHADER_POLYGON_WATER: return std::make_unique<QJPolygonWaterShader20>();
        case QJ_SHADER_LINE_SPECIAL: return std::make_unique<QJLineSpecialShader20>();
        case QJ_SHADER_GLTF_1: return std::make_unique<QJGLTFShader201>();
        case QJ_SHADER_GLTF_2: return std::make_unique<QJGLTFShader202>();
        case QJ_SHADER_BACKGROUND: return std::make_unique<QJBackgroundShader20>();
        case QJ_SHADER_MODEL_BATCH: return std::make_unique<QJModelBatchShader20>();
        case QJ_SHADER_MODEL_SHADOW: return std::make_unique<QJModelShadowShader20>();
        case QJ_SHADER_POLYGON_SHADOW: return std::make_unique<QJPolygonShadowShader20>();
        case QJ_SHADER_EXTENT_SHADOW: return std::make_unique<QJExtentShadowShader20>();
        case QJ_SHADER_DRAW_DEPTH_TEX: return std::make_unique<QJDrawDepthTexShader20>();
        case QJ_SHADER_RENDER_TO_DEPTH: return std::make_unique<QJRenderToDepthShader20>();
        case QJ_SHADER_MASK: return std::make_unique<QJMaskShader20>();
        default: return nullptr;
    }
    // clang-format on
}

QJShader20* QJGetOrCreateShader20(void* context, QJShaderType type) {
    return QJShader20Creator::instance()->getOrCreateShader20(context, type);
}

void QJClearShader20s(void* context) {
    QJShader20Creator::instance()->clearShader20s(context);
}

QJShaderContextUse::QJShaderContextUse(void* context) : context_(context) {
    ++QJShader20Creator::instance()->contexts_[context_].userCount;
}

QJShaderContextUse::~QJShaderContextUse() {
    // The count drops before the clear, which erases the entry only at 0. With two users, the
    // first to leave changes 2 to 1 and clears nothing.
    if (--QJShader20Creator::instance()->contexts_[context_].userCount == 0) QJClearShader20s(context_);
}
