/*
 * Keeps GL texture names by view and picture name, and deletes them one view at a time. The free
 * functions work on the one shared instance.
 */
#include "render/QJViewGLTextureCache.h"

#include <GLES2/gl2.h>

QJViewGLTextureCache* QJViewGLTextureCache::instance() {
    static auto* const textureCache = new QJViewGLTextureCache;
    return textureCache;
}

QJViewGLTextureCache::Entry QJViewGLTextureCache::find(QJView* view, const std::string& name) const {
    const auto ofView = textures_.find(view);
    if (ofView == textures_.end()) return {};
    const auto entry = ofView->second.find(name);
    return entry == ofView->second.end() ? Entry() : entry->second;
}

// An entry already under the name stays, and the result is false. The checks run first, so a
// rejected call leaves no empty map behind for the view.
bool QJViewGLTextureCache::cache(QJView* view, const std::string& name, unsigned texture, const Vec2f& pictureEnd) {
    return view && !name.empty() && textures_[view].try_emplace(name, Entry{texture, pictureEnd}).second;
}

void QJViewGLTextureCache::clear(QJView* view) {
    // Taking the entries out first means that no lookup can find a deleted texture, and a second
    // call for the view does nothing.
    const auto ofView = textures_.extract(view);
    if (!ofView) return;
    for (const auto& [name, entry] : ofView.mapped()) glDeleteTextures(1, &entry.texture);
}

void QJViewGLTextureCache::clearAll() {
    while (!textures_.empty()) clear(textures_.begin()->first);
}

unsigned QJGetViewNameGLTexure(QJView* view, const std::string& name) {
    return QJViewGLTextureCache::instance()->getTexture(view, name);
}

bool QJCacheViewNameGLTexure(QJView* view, const std::string& name, unsigned texture, const Vec2f& pictureEnd) {
    return QJViewGLTextureCache::instance()->cache(view, name, texture, pictureEnd);
}
