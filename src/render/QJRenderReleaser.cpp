/*
 * Parks renderers per view and deletes them when that view asks for it.
 */
#include "render/QJRenderReleaser.h"

QJRenderReleaser* QJRenderReleaser::instance() {
    static auto* const releaser = new QJRenderReleaser;
    return releaser;
}

void QJRenderReleaser::addViewRender(QJView* view, std::unique_ptr<QJRender> render) {
    if (view && render) waiting_[view].push_back(std::move(render));
}

void QJRenderReleaser::releaseViewRender(QJView* view) {
    // Taken out of the map first, so a renderer added during the deletion starts a new list.
    const auto ofView = waiting_.extract(view);
    if (!ofView) return;
    // Resetting one by one fixes the order, which a vector's destructor leaves open.
    for (auto& render : ofView.mapped()) render.reset();
}

void QJAddViewRenderToReleaser(QJView* view, std::unique_ptr<QJRender> render) {
    QJRenderReleaser::instance()->addViewRender(view, std::move(render));
}

void QJReleaseViewRender(QJView* view) {
    QJRenderReleaser::instance()->releaseViewRender(view);
}
