/*
 * Drops one reference and deletes the object once none is left.
 */
#include "navigation/graph/NaviShared.h"

void NaviCounting::release(NaviShared* object) {
    object->unref();
    if (object->refCount() == 0) delete object;
}
