#pragma once

// The GL objects that renderers share, as far as a view has to know them: it ends their lives.

#include "render/QJViewGLTextureCache.h"

/// Deletes every program of the GL context with this key, which must be current.
void QJClearShader20s(void* context);

/// Held by each view for its context key. Views with one key share their programs, and the last to go clears them.
class QJShaderContextUse {
public:
    explicit QJShaderContextUse(void* context);
    QJShaderContextUse(const QJShaderContextUse&) = delete;
    QJShaderContextUse& operator=(const QJShaderContextUse&) = delete;
    ~QJShaderContextUse();

private:
    void* const context_;
};
