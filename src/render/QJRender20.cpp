/*
 * Gets shader programs for the GL context of a node's view.
 */
#include "render/QJRender20.h"

#include "render/shaders/QJShader20Creator.h"
#include "scene/QJNode.h"

QJShaderRef QJRender20::acquireShader(QJShaderType type) const {
    return QJShaderRef(QJGetOrCreateShader20(QJGetNodeViewContext(node_), type));
}
