/*
 * Offers plain functions over the three flag caches, each a single instance shared by all views.
 * The caching functions set no flag but read it from the node, so change the flag first and call
 * them afterwards.
 */
#include "scene/QJNodeStateCache.h"

void QJMaskedNodeCache(const QJView* view, const QJNode* node) {
    QJNodeMaskedCache::instance()->cache(view, node);
}

void QJHighlightNodeCache(const QJView* view, const QJNode* node) {
    QJNodeHighlightCache::instance()->cache(view, node);
}

void QJSelectedNodeCache(const QJView* view, const QJNode* node) {
    QJNodeSelectedCache::instance()->cache(view, node);
}

bool QJIsMaskedNodeEmpty(const QJView* view) {
    return QJNodeMaskedCache::instance()->isEmpty(view);
}

bool QJIsHighlightNodeEmpty(const QJView* view) {
    return QJNodeHighlightCache::instance()->isEmpty(view);
}

bool QJIsSelectedNodeEmpty(const QJView* view) {
    return QJNodeSelectedCache::instance()->isEmpty(view);
}
