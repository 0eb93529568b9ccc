#pragma once

#include <map>
#include <string>

#include "foundation/Math.h"

class QJView;

/// The GL textures of named pictures, so that a view uploads each once however many nodes show it. The first texture
/// under a name stays until the view goes. A null view or an empty name is never cached.
class QJViewGLTextureCache {
public:
    struct Entry {
        /// The GL name, or 0.
        unsigned texture = 0;
        /// The texture coordinates at which the picture ends and its padding begins.
        Vec2f pictureEnd{1, 1};
    };

    /// Never destroyed, since no GL context is current at exit.
    static QJViewGLTextureCache* instance();

    [[nodiscard]] Entry find(QJView* view, const std::string& name) const;
    [[nodiscard]] unsigned getTexture(QJView* view, const std::string& name) const { return find(view, name).texture; }
    /// True when the cache took the texture over; otherwise it is still the caller's to delete.
    bool cache(QJView* view, const std::string& name, unsigned texture, const Vec2f& pictureEnd = {1, 1});

    /// Deletes the view's textures; its GL context must be current.
    void clear(QJView* view);
    void clearAll();

private:
    std::map<QJView*, std::map<std::string, Entry>> textures_;
};

[[nodiscard]] unsigned QJGetViewNameGLTexure(QJView* view, const std::string& name);
bool QJCacheViewNameGLTexure(QJView* view, const std::string& name, unsigned texture, const Vec2f& pictureEnd = {1, 1});
