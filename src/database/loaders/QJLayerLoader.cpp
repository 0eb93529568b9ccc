/*
 * Maps each layer message to a concrete layer class and to the method that fills it, using one
 * table for both. A layer is created, given the attributes of its message, and then filled from
 * the geometry and business messages that the database holds for its floor. The `load...` methods
 * fetch those two messages and pass them to their `_load...` counterparts, which build the
 * features. A second route takes the messages directly and picks the method by the type of an
 * existing layer.
 */
#include "database/loaders/QJLayerLoader.h"

#include <algorithm>

#include "QJDataBase/quojin.scene.pb.h"
#include "database/QJDataBaseComplier.h"
#include "database/data/QJLayer.h"
#include "database/data/QJLayerGroup.h"

namespace {

using LayerMessage = protobuf::Scene_Layer;

// Ties a message type to the class and the loading method that belong together, so that a new kind
// needs one entry here instead of matching changes in several places.
struct LayerKind {
    LayerMessage::Type ltype;
    std::unique_ptr<QJLayer> (*create)();
    // Called on the current loader, so the subclass's `readParts` and `readPosition` are still
    // used although the loading methods are not virtual.
    void (QJLayerLoader::*load)(const QJDataBaseComplier*, const QJScene*, const QJLayerGroup*, QJLayer*) const;
};

// Gives the layer constructors one common signature, so that plain function pointers to them fit
// in the table.
template <class Layer>
std::unique_ptr<QJLayer> make() {
    return std::make_unique<Layer>();
}

constexpr LayerKind kLayerKinds[] = {
    {LayerMessage::GEOPOINT_POI, make<QJFacilityGroup>, &QJLayerLoader::loadQJFacilityGroup},
    {LayerMessage::GEOPOINT_STORELABEL, make<QJLabelGroup>, &QJLayerLoader::loadQJLabelGroup},
    {LayerMessage::GEOPOINT_MODEL, make<QJExternalModelGroup>, &QJLayerLoader::loadQJExternalModelGroup},
    {LayerMessage::GEOPOLYGON, make<QJPolygonGroup>, &QJLayerLoader::loadQJPolygonGroup},
    {LayerMessage::GEOPOLYGON_EXTENT, make<QJExtentGroup>, &QJLayerLoader::loadQJExtentGroup},
    {LayerMessage::GEOPOLYGON_STORE, make<QJModelGroup>, &QJLayerLoader::loadQJModelGroup},
    {LayerMessage::GEOPOLYGON_LABEL, make<QJPolygonLabelGroup>, &QJLayerLoader::loadQJPolygonLabelGroup},
};

// Null for a missing message and for a type outside the table, which is how such layers come to be
// skipped.
const LayerKind* kindOf(const LayerMessage* message) {
    if (!message) return nullptr;
    for (const LayerKind& kind : kLayerKinds) {
        if (kind.ltype == message->ltype()) return &kind;
    }
    return nullptr;
}

// A null here is no error: the `_load...` methods return at once on a null message, and the layer
// stays empty.
const protobuf::FloorGeo* geoOf(const QJDataBaseComplier* database, const QJLayerGroup* floor) {
    return database && floor ? database->queryFloorGeo(floor->id) : nullptr;
}

const protobuf::FloorBiz* bizOf(const QJDataBaseComplier* database, const QJLayerGroup* floor) {
    return database && floor ? database->queryFloorBiz(floor->id) : nullptr;
}

}  // namespace

std::unique_ptr<QJLayer> QJLayerLoader::loadQJLayer(const QJDataBaseComplier* database, const QJScene* scene,
                                                    const QJLayerGroup* floor, const LayerMessage* message) const {
    auto layer = createQJLayer(message);
    // A layer exists only if `kindOf` found an entry for this message, so the second look-up
    // cannot give null.
    if (layer) (this->*kindOf(message)->load)(database, scene, floor, layer.get());
    return layer;
}

std::unique_ptr<QJLayer> QJLayerLoader::createQJLayer(const LayerMessage* message) const {
    const LayerKind* kind = kindOf(message);
    if (!kind) return nullptr;
    auto layer = kind->create();
    // Must come before the features are loaded, because their points are placed using the layer's
    // height.
    initQJLayer(message, layer.get());
    return layer;
}

// The kind comes from the layer itself, as there is no layer message here. True means that a
// loading method was called, not that it added features: null messages also give true.
bool QJLayerLoader::loadQJLayer(const FloorGeo* geo, const FloorBiz* biz, const QJScene* scene,
                                const QJLayerGroup* floor, QJLayer* layer) const {
    if (!layer) return false;
    switch (layer->getType()) {
        case QJ_DATA_EXTENT_GROUP:
            _loadQJExtentGroup(geo, biz, scene, floor, layer);
            return true;
        case QJ_DATA_FACILITY_GROUP:
            _loadQJFacilityGroup(geo, biz, scene, floor, layer);
            return true;
        case QJ_DATA_POLYGON_GROUP:
            _loadQJPolygonGroup(geo, biz, scene, floor, layer);
            return true;
        case QJ_DATA_MODEL_GROUP:
            _loadQJModelGroup(geo, biz, scene, floor, layer);
            return true;
        case QJ_DATA_LABEL_GROUP:
            _loadQJLabelGroup(geo, biz, scene, floor, layer);
            return true;
        default:
            return false;
    }
}

void QJLayerLoader::initQJLayer(const LayerMessage* message, QJLayer* layer) {
    if (!message || !layer) return;
    layer->id = message->lid();
    layer->lname = message->lname();
    layer->alias = message->alias();
    layer->desc = message->desc();
    // Stored maps carry offsets that have never moved anything.
    layer->offsetX = 0;
    layer->offsetY = 0;
    // A message without a height leaves the value the layer was constructed with. When the layer
    // then reports its height as invalid, features are placed at the floor's height.
    if (message->has_height()) layer->height = message->height();
    layer->rotateAngleX = message->rotateanglex();
    layer->rotateAngleY = message->rotateangley();
    layer->rotateAngleZ = message->rotateanglez();
    layer->minScaleLevel = message->minscalelevel();
    layer->maxScaleLevel = message->maxscalelevel();
    layer->isVisible = message->isvisible();
    layer->isSelectable = message->isselectable();
    layer->isEditable = message->iseditable();
}

void QJLayerLoader::loadQJModelGroup(const QJDataBaseComplier* database, const QJScene* scene,
                                     const QJLayerGroup* floor, QJLayer* layer) const {
    _loadQJModelGroup(geoOf(database, floor), bizOf(database, floor), scene, floor, layer);
}

void QJLayerLoader::loadQJLabelGroup(const QJDataBaseComplier* database, const QJScene* scene,
                                     const QJLayerGroup* floor, QJLayer* layer) const {
    _loadQJLabelGroup(geoOf(database, floor), bizOf(database, floor), scene, floor, layer);
}

void QJLayerLoader::loadQJFacilityGroup(const QJDataBaseComplier* database, const QJScene* scene,
                                        const QJLayerGroup* floor, QJLayer* layer) const {
    _loadQJFacilityGroup(geoOf(database, floor), bizOf(database, floor), scene, floor, layer);
}

void QJLayerLoader::loadQJExtentGroup(const QJDataBaseComplier* database, const QJScene* scene,
                                      const QJLayerGroup* floor, QJLayer* layer) const {
    _loadQJExtentGroup(geoOf(database, floor), bizOf(database, floor), scene, floor, layer);
}

void QJLayerLoader::loadQJPolygonGroup(const QJDataBaseComplier* database, const QJScene* scene,
                                       const QJLayerGroup* floor, QJLayer* layer) const {
    _loadQJPolygonGroup(geoOf(database, floor), bizOf(database, floor), scene, floor, layer);
}

void QJLayerLoader::loadQJPolygonLabelGroup(const QJDataBaseComplier* database, const QJScene* scene,
                                            const QJLayerGroup* floor, QJLayer* layer) const {
    _loadQJPolygonLabelGroup(geoOf(database, floor), bizOf(database, floor), scene, floor, layer);
}

void QJLayerLoader::loadQJExternalModelGroup(const QJDataBaseComplier* database, const QJScene* scene,
                                             const QJLayerGroup* floor, QJLayer* layer) const {
    _loadQJExternalModelGroup(geoOf(database, floor), bizOf(database, floor), scene, floor, layer);
}

// For `A%rn%B` and the separator `%rn%`, the first piece ends at 1 and the search resumes at 5;
// the next find fails, so the piece runs to the end at 6. `A%rn%` resumes at 5, which is its size,
// so no empty last piece is added. `%rn%A` does give an empty first piece.
void QJLayerLoader::splitString(const std::string& text, const std::string& separator, std::vector<std::string>& out) {
    for (size_t start = 0; start < text.size();) {
        // `find` answers `npos` when no separator is left, and `min` turns that into the end of
        // the text. An empty separator would be found at `start` each time and never advance, so
        // the whole text is taken as one piece.
        const size_t end = separator.empty() ? text.size() : std::min(text.find(separator, start), text.size());
        out.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
}
