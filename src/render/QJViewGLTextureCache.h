#pragma once

#include <map>
#include <string>

class QJView;

/// The GL textures of named pictures, so that a view uploads each once however many nodes show it. The first texture
/// under a name stays until the view goes. A null view or an empty name is never cached.
class QJViewGLTextureCache {
public:
    /// Never destroyed, since no GL context is current at exit.
    static QJViewGLTextureCache* instance();

    /// The GL name, or 0.
    [[nodiscard]] unsigned getTexture(QJView* view, const std::string& name) const;
    /// True when the cache took the texture over; otherwise it is still the caller's to delete.
    bool cache(QJView* view, const std::string& name, unsigned texture);

    /// Deletes the view's textures; its GL context must be current.
    void clear(QJView* view);
    void clearAll();

private:
    std::map<QJView*, std::map<std::string, unsigned>> textures_;
};

[[nodiscard]] unsigned QJGetViewNameGLTexure(QJView* view, const std::string& name);
bool QJCacheViewNameGLTexure(QJView* view, const std::string& name, unsigned texture);
