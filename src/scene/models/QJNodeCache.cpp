/*
 * Loads glTF models, wraps them in data objects and hands out nodes for them, reusing one node for
 * each pair of view and theme name. The map holds plain pointers, so it relies on the node's
 * destructor calling `remove`; an entry left behind would hand out a destroyed node.
 */
#include "scene/models/QJNodeCache.h"

#include <algorithm>

#include <tiny_gltf.h>

#include "gltf/gltf10/Scene.h"
#include "scene/QJNodeCreator.h"
#include "scene/models/QJGLTFLoading.h"
#include "scene/models/QJGLTFModelNode.h"

namespace {

QJDataRef<QJGLTFModel> wrap(std::unique_ptr<gltf10::Scene> document) {
    auto* data = new QJGLTFModel10;
    data->scene = std::move(document);
    return QJDataRef<QJGLTFModel>(data);
}

QJDataRef<QJGLTFModel> wrap(std::unique_ptr<tinygltf::Model> document) {
    auto* data = new QJGLTFModel20;
    data->model = std::move(document);
    return QJDataRef<QJGLTFModel>(data);
}

QJDataRef<QJGLTFModel> load(const char* name, QJModelSource source) {
    if (source == QJModelSource::kPath) return wrap(QJLoadPathGLTF20(name));
    if (auto document = QJLoadThemeGLTF10(name)) return wrap(std::move(document));
    if (auto document = QJLoadThemeGLTF20(name)) return wrap(std::move(document));
    return {};
}

}  // namespace

QJNodeCache* QJNodeCache::instance() {
    static auto* const cache = new QJNodeCache;
    return cache;
}

QJDataRef<QJGLTFModel> QJNodeCache::createGLTFModel(const char* name, QJModelSource source) {
    QJDataRef<QJGLTFModel> data = load(name, source);
    if (!data) return data;
    data->name = name ? name : "";
    data->initMatrix();
    data->initVertices();
    return data;
}

QJGLTFModelNode* QJNodeCache::getOrCreateGLTFModelNode(const QJView* view, const char* name, QJModelSource source) {
    // The name is tested as well, because a null pointer could not become the string in the map's
    // key.
    const bool isShared = source == QJModelSource::kTheme && view && name;
    if (isShared) {
        if (const auto entry = nodes_.find({view, name}); entry != nodes_.end()) return entry->second;
    }
    // The reference from `createGLTFModel` lasts to the end of this statement, so the data is
    // still there while the node is made.
    auto node = QJCreateNodeAs<QJGLTFModelNode>(createGLTFModel(name, source).get());
    // Entered only once the node exists, so a failed load is tried again at the next request.
    if (node && isShared) nodes_[{view, name}] = node.get();
    return node.release();
}

void QJNodeCache::remove(const QJGLTFModelNode* node) {
    // Searches by value, since only the node is given. A node made from a path was never entered,
    // so nothing is erased for it.
    const auto entry =
        std::find_if(nodes_.begin(), nodes_.end(), [&](const auto& each) { return each.second == node; });
    if (entry != nodes_.end()) nodes_.erase(entry);
}
