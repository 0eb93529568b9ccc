#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "render/QJRender.h"

/// Selects a list of adaptors. Only the first has any.
enum class QJRenderVersion : int { kGLES20 = 1, kSecond = 2 };

/// Builds the renderer for one kind of node.
class QJRenderAdaptor {
public:
    virtual ~QJRenderAdaptor() = default;

    [[nodiscard]] virtual bool isSupporting(uint64_t nodeType) const = 0;
    [[nodiscard]] virtual std::unique_ptr<QJRender> constructQJRender(QJNode* node) const = 0;
};

/// Decides which renderer draws a node: the first adaptor of the current version that supports its type builds it.
class QJRenderCreator {
public:
    static QJRenderCreator* instance();

    void setRenderVersion(QJRenderVersion version) { version_ = version; }
    /// An adaptor for an unknown version is dropped.
    void addAdaptor(std::unique_ptr<QJRenderAdaptor> adaptor, QJRenderVersion version);
    [[nodiscard]] std::unique_ptr<QJRender> createRender(QJNode* node);

private:
    using Adaptors = std::vector<std::unique_ptr<QJRenderAdaptor>>;

    /// Null for an unknown version.
    Adaptors* adaptorsOf(QJRenderVersion version);

    Adaptors gles20Adaptors_;
    Adaptors secondAdaptors_;
    QJRenderVersion version_ = QJRenderVersion::kGLES20;
};

/// Holds for the nodes that get their renderers from now on.
void QJSetRenderVersion(QJRenderVersion version);

/// Adds its adaptor to the OpenGL ES 2.0 list when it is constructed.
template <class Adaptor>
struct AdaptorRegisterGLES20 {
    AdaptorRegisterGLES20() {
        QJRenderCreator::instance()->addAdaptor(std::make_unique<Adaptor>(), QJRenderVersion::kGLES20);
    }
};
