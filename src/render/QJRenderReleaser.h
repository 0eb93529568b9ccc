#pragma once

#include <map>
#include <memory>
#include <vector>

#include "render/QJRender.h"

/// Keeps the renderers of deleted nodes until their view's GL context is current. A renderer cannot be handed over
/// twice, since handing it over passes the ownership.
class QJRenderReleaser {
public:
    /// Never destroyed, since no GL context is current at exit.
    static QJRenderReleaser* instance();

    /// Without a view there is no later moment, and the renderer is deleted at once.
    void addViewRender(QJView* view, std::unique_ptr<QJRender> render);
    void releaseViewRender(QJView* view);

private:
    std::map<QJView*, std::vector<std::unique_ptr<QJRender>>> waiting_;
};
