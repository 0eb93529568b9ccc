// The database's answers about the map as a whole: its headers, floors and layers.

#include "QJDataBase/quojin.map.pb.h"
#include "QJDataBase/quojin.scene.pb.h"
#include "database/MessageLists.h"
#include "database/QJDataBaseComplier.h"
#include "foundation/ListParsing.h"

namespace {

/// The fields that the container and the scene share.
template <class Message>
void readHeader(const Message& message, QJSMapConfig& out) {
    // Works on either message type because both have accessors of the same names. `file_date` is
    // not set here: `queryMapConfig` adds it from the container, and a scene query leaves that
    // field of `out` as it was.
    out.mid = message.mid();
    out.file_ver = message.file_ver();
    out.date_ver = static_cast<int>(message.date_ver());
    out.mname = message.mname();
    out.read_only = message.read_only();
    out.hash_code = message.hash_code();
    out.key = message.key();
    out.desc = message.desc();
}

QJSLayer layerRecord(const protobuf::Scene_Layer& layer) {
    QJSLayer record;
    record.lid = layer.lid();
    record.lname = layer.lname();
    record.alias = layer.alias();
    record.ltype = layer.ltype();
    record.offsetX = layer.offsetx();
    record.offsetY = layer.offsety();
    record.height = layer.height();
    record.rotateAngleX = layer.rotateanglex();
    record.rotateAngleY = layer.rotateangley();
    record.rotateAngleZ = layer.rotateanglez();
    record.minScaleLevel = layer.minscalelevel();
    record.maxScaleLevel = layer.maxscalelevel();
    record.isVisible = layer.isvisible();
    record.isSelectable = layer.isselectable();
    record.isEditable = layer.iseditable();
    record.desc = layer.desc();
    return record;
}

void readFloorNames(const protobuf::Scene_LayerGroup& floor, QJSLayerGroup& out) {
    // Shared by the full record and the lookup by id, so a text field added here reaches both.
    out.gid = floor.gid();
    out.gname = floor.gname();
    out.alias = floor.alias();
    out.desc = floor.desc();
}

QJSLayerGroup floorRecord(const protobuf::Scene_LayerGroup& floor) {
    QJSLayerGroup record;
    readFloorNames(floor, record);
    record.height = floor.height();
    // Layers are appended to a fresh record, so they keep the order of the message and none are
    // left from an earlier query.
    for (const auto& layer : floor.layers()) record.layers.push_back(layerRecord(layer));
    return record;
}

}  // namespace

const protobuf::Scene_LayerGroup* QJDataBaseComplier::queryLayerGroup(int gid) const {
    if (!sceneMessage_) return nullptr;
    // If two floors have the same `gid`, the first in scene order is found. The pointer leads into
    // `sceneMessage_`, so it must not be kept once the scene is replaced or released.
    return firstItem(sceneMessage_->layergroups(), [gid](const auto& floor) { return floor.gid() == gid; });
}

bool QJDataBaseComplier::queryLayerGroupByGroupID(QJSLayerGroup& out, int gid) const {
    const auto* floor = queryLayerGroup(gid);
    if (!floor) return false;
    // Only the names are copied, so `out` keeps whatever height and layers it had;
    // `querySceneData` gives the full floors.
    readFloorNames(*floor, out);
    return true;
}

bool QJDataBaseComplier::queryMapConfig(QJSMapConfig& out) const {
    if (!mapMessage_) return false;
    readHeader(*mapMessage_, out);
    out.file_date = mapMessage_->file_date();
    return true;
}

bool QJDataBaseComplier::querySceneConfig(QJSSceneConfig& out) const {
    if (!sceneMessage_) return false;
    readHeader(*sceneMessage_, out);
    return true;
}

bool QJDataBaseComplier::querySceneDataConfig(QJSSceneConfig& out) const {
    // The container is only tested for being there: the values still come from the scene message.
    return mapMessage_ && querySceneConfig(out);
}

bool QJDataBaseComplier::querySceneData(QJSSceneData& out) const {
    if (!sceneMessage_) return false;
    const protobuf::Scene& scene = *sceneMessage_;
    out.x = scene.x();
    out.y = scene.y();
    out.z = scene.z();
    out.minX = scene.minx();
    out.minY = scene.miny();
    out.maxX = scene.maxx();
    out.maxY = scene.maxy();
    out.defCenX = scene.defcenx();
    out.defCenY = scene.defceny();
    out.defCenZ = scene.defcenz();
    out.height = scene.height();
    out.rotateAngleX = scene.rotateanglex();
    out.rotateAngleY = scene.rotateangley();
    out.rotateAngleZ = scene.rotateanglez();
    out.scale = scene.scale();
    // Both fields are texts that are parsed into numbers. The two vectors are not cleared first,
    // so a second query into the same record holds two default floor ids where the scene names
    // one. Pass a fresh record to get just this scene's values.
    convertStringToIntVector(scene.defgid(), out.defGid);
    convertStringToFloatVector(scene.scalelevel(), out.scaleLevel);

    // Unlike the two vectors above, the floors are rebuilt, so repeated queries do not pile them
    // up.
    out.layerGroups.clear();
    for (const auto& floor : scene.layergroups()) out.layerGroups.push_back(floorRecord(floor));
    return true;
}
