#include "render/QJViewGLTextureCache.h"

#include <GLES2/gl2.h>

QJViewGLTextureCache* QJViewGLTextureCache::instance() {
    static auto* const textureCache = new QJViewGLTextureCache;
    return textureCache;
}

unsigned QJViewGLTextureCache::getTexture(QJView* view, const std::string& name) const {
    const auto ofView = textures_.find(view);
    if (ofView == textures_.end()) return 0;
    const auto texture = ofView->second.find(name);
    return texture == ofView->second.end() ? 0 : texture->second;
}

bool QJViewGLTextureCache::cache(QJView* view, const std::string& name, unsigned texture) {
    return view && !name.empty() && textures_[view].try_emplace(name, texture).second;
}

void QJViewGLTextureCache::clear(QJView* view) {
    const auto ofView = textures_.extract(view);
    if (!ofView) return;
    for (const auto& [name, texture] : ofView.mapped()) glDeleteTextures(1, &texture);
}

void QJViewGLTextureCache::clearAll() {
    while (!textures_.empty()) clear(textures_.begin()->first);
}

unsigned QJGetViewNameGLTexure(QJView* view, const std::string& name) {
    return QJViewGLTextureCache::instance()->getTexture(view, name);
}

bool QJCacheViewNameGLTexure(QJView* view, const std::string& name, unsigned texture) {
    return QJViewGLTextureCache::instance()->cache(view, name, texture);
}
