/*
 * Turns a scene message into a tree of scene, floors and layers. `convert` creates the scene and
 * each floor from their messages, has the layer loader make the layers, and hands each finished
 * part to its parent. `convertScene` takes the same path without a database, while
 * `loadLayerGroup` fills the layers of a floor that already exists.
 */
#include "database/loaders/QJDataConverter.h"

#include "QJDataBase/quojin.scene.pb.h"
#include "database/data/QJLayer.h"
#include "database/data/QJLayerGroup.h"
#include "database/data/QJScene.h"
#include "foundation/ListParsing.h"

std::unique_ptr<QJScene> QJDataConverter::convert(const protobuf::Scene* message,
                                                  const QJDataBaseComplier* database) const {
    auto scene = createScene(message);
    if (!scene) return nullptr;
    for (const auto& floorMessage : message->layergroups()) {
        // Never null here, because the message passed in is the address of a list element.
        auto floor = createLayerGroup(&floorMessage);
        for (const auto& layerMessage : floorMessage.layers()) {
            // `release` hands the layer to the floor, which deletes its unreferenced children when
            // it dies. A null layer is ignored by `addData`.
            floor->addData(layerLoader_->loadQJLayer(database, scene.get(), floor.get(), &layerMessage).release());
        }
        // The floor joins only once its layers are in, because the scene takes a child's box at
        // the moment of adding and does not follow later growth by itself.
        scene->addData(floor.release());
    }
    return scene;
}

std::unique_ptr<QJScene> QJDataConverter::convertScene(const protobuf::Scene* message) const {
    return convert(message, nullptr);
}

bool QJDataConverter::loadLayerGroup(const protobuf::FloorGeo* geo, const protobuf::FloorBiz* biz, const QJScene* scene,
                                     QJLayerGroup* floor) const {
    if (!geo || !biz || !scene || !floor) return false;
    // This walks the floor's own child list, so the loader must not add children to the floor or
    // remove them meanwhile.
    for (QJData* child : floor->getDatas()) {
        layerLoader_->loadQJLayer(geo, biz, scene, floor, dynamic_cast<QJLayer*>(child));
    }
    return true;
}

std::unique_ptr<QJScene> QJDataConverter::createScene(const protobuf::Scene* message) {
    if (!message) return nullptr;
    auto scene = std::make_unique<QJScene>();
    scene->x = message->x();
    scene->y = message->y();
    scene->z = message->z();
    scene->minX = message->minx();
    scene->minY = message->miny();
    scene->maxX = message->maxx();
    scene->maxY = message->maxy();
    scene->height = message->height();
    scene->defCenX = message->defcenx();
    scene->defCenY = message->defceny();
    scene->defCenZ = message->defcenz();
    scene->rotateAngleX = message->rotateanglex();
    scene->rotateAngleY = message->rotateangley();
    scene->rotateAngleZ = message->rotateanglez();
    scene->scale = message->scale();
    convertStringToIntVector(message->defgid(), scene->defGid);
    convertStringToFloatVector(message->scalelevel(), scene->scaleLevel);
    return scene;
}

std::unique_ptr<QJLayerGroup> QJDataConverter::createLayerGroup(const protobuf::Scene_LayerGroup* message) {
    if (!message) return nullptr;
    auto floor = std::make_unique<QJLayerGroup>();
    floor->id = message->gid();
    floor->gid = message->gid();
    floor->gname = message->gname();
    floor->alias = message->alias();
    floor->height = message->height();
    floor->desc = message->desc();
    return floor;
}

// The leading `::` selects the free function; without it the member would call itself without end.
void QJDataConverter::convertStringToIntVector(const std::string& text, std::vector<int>& out) {
    ::convertStringToIntVector(text, out);
}

void QJDataConverter::convertStringToFloatVector(const std::string& text, std::vector<float>& out) {
    ::convertStringToFloatVector(text, out);
}
