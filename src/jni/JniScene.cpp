/*
 * Describes a map to Java and adjusts how it is shown: the data of its floors and layers, the
 * scale range and camera angles, floor positions, and a heat map. The map description is read from
 * a database handle and copied into nested Java objects, while the camera and floor natives work
 * on a live view or node handle. The heat map is an object of its own that lives from
 * createHeatMap to realseHeatMap, with borders, calculation and texture applied to it in between.
 */
#include <algorithm>
#include <memory>

#include "com_quojin_android_map_JniScene.h"
#include "database/QJDataBaseComplier.h"
#include "jni/shared/Views.h"
#include "jni/support/Bridge.h"
#include "scene/layers/QJExtentLayer.h"
#include "view/heatmap/QJColorMap.h"

namespace {

// These strings are looked up at run time and use slashes as JNI requires. Each must follow its
// Java class when that is moved or renamed.
constexpr char kMapInfoClass[] = "com/quojin/android/map/QJMapInfo";
constexpr char kGroupInfoClass[] = "com/quojin/android/map/QJGroupInfo";
constexpr char kLayerInfoClass[] = "com/quojin/android/map/QJLayerInfo";
constexpr char kMapStatusClass[] = "com/quojin/android/map/QJMapStatus";
constexpr char kGroupStatusClass[] = "com/quojin/android/map/QJGroupStatus";
constexpr char kFacilityLayerClass[] = "com/quojin/android/map/layer/QJFacilityLayer";
constexpr char kLabelLayerClass[] = "com/quojin/android/map/layer/QJLabelLayer";
constexpr char kModelLayerClass[] = "com/quojin/android/map/layer/QJModelLayer";

// Orders floors by ascending id. The comparison must stay strict, since std::sort requires that no
// element comes before an equal one; with <= its behaviour would be undefined.
bool groupSort(const QJSLayerGroup& a, const QJSLayerGroup& b) {
    return a.gid < b.gid;
}

JavaObject newLayerInfo(JNIEnv* env, const QJSLayer& layer) {
    // The id and type go through the constructor and everything else through setters, which are
    // named by string and so are not checked by the compiler.
    JavaObject info = newObject(env, kLayerInfoClass, layer.lid, layer.ltype);
    info.call("setName", layer.lname);
    info.call("setAlias", layer.alias);
    info.call("setOffsetX", layer.offsetX);
    info.call("setOffsetY", layer.offsetY);
    info.call("setHeight", layer.height);
    info.call("setRotateAngleX", layer.rotateAngleX);
    info.call("setRotateAngleY", layer.rotateAngleY);
    info.call("setRotateAngleZ", layer.rotateAngleZ);
    info.call("setMinScaleLevel", layer.minScaleLevel);
    info.call("setMaxScaleLevel", layer.maxScaleLevel);
    info.call("setVisible", layer.isVisible);
    info.call("setSelectable", layer.isSelectable);
    info.call("setEditable", layer.isEditable);
    info.call("setDesc", layer.desc);
    return info;
}

JavaObject newGroupInfo(JNIEnv* env, const QJSLayerGroup& floor) {
    JavaObject info = newObject(env, kGroupInfoClass, floor.gid);
    info.call("setGroupName", floor.gname);
    info.call("setGroupAlias", floor.alias);
    info.call("setGroupHeight", floor.height);
    info.call("setGroupDesc", floor.desc);
    // The layers are built inside their floor, as the floors are built inside the map in
    // newMapInfo, so one call there yields the whole tree.
    info.call("setLayers", newList(env, floor.layers, [&](const auto& layer) { return newLayerInfo(env, layer); }));
    return info;
}

JavaObject newMapInfo(JNIEnv* env, const QJSSceneData& map) {
    JavaObject info = newObject(env, kMapInfoClass);
    // JNI looks methods up by exact signature, so the type passed must fit the Java setter. The
    // braces make each coordinate a double and refuse to compile if that would narrow the value.
    info.call("setX", double{map.x});
    info.call("setY", double{map.y});
    info.call("setZ", double{map.z});
    info.call("setMinX", double{map.minX});
    info.call("setMinY", double{map.minY});
    info.call("setMaxX", double{map.maxX});
    info.call("setMaxY", double{map.maxY});
    info.call("setDefGid", map.defGid);
    info.call("setDefCenX", double{map.defCenX});
    info.call("setDefCenY", double{map.defCenY});
    info.call("setDefCenZ", double{map.defCenZ});
    info.call("setScale", map.scale);
    info.call("setScaleLevels", map.scaleLevel);
    // The list keeps the order of layerGroups, so the floors must be sorted before this function
    // is called, as getQJMapInfo does.
    info.call("setGroups", newList(env, map.layerGroups, [&](const auto& floor) { return newGroupInfo(env, floor); }));
    return info;
}

// Unlike the map info objects, which use setters, this one is written straight into its Java
// fields, so the field names must match.
JavaObject newGroupStatus(JNIEnv* env, const MultiDispalyPara& floor) {
    JavaObject status = newObject(env, kGroupStatusClass);
    status.setField("alpha", floor.alpha);
    status.setField("position", newMapCoord(env, Vec3d(floor.x, floor.y, floor.z)));
    return status;
}

std::vector<MultiDispalyPara> stackFloors(QJView* view, const std::vector<int>& ids, float space, int focus) {
    std::vector<MultiDispalyPara> floors;
    // A null view or an empty id list gives no floors, which reaches Java as an empty list.
    if (!view || ids.empty()) return floors;
    // A negative space means that the caller names no spacing, so the call without that argument
    // is used. Zero is a real spacing: -1 takes the first branch, while 0 and 2.5 are passed on.
    if (space < 0) {
        view->clacMultiDisplayPara(ids, focus, floors);
    } else {
        view->clacMultiDisplayPara(ids, focus, floors, space);
    }
    return floors;
}

// Each Java object is built from nothing but the layer's handle, so the node type and the class
// name must belong together. Pairing the label type with the facility class would wrap the wrong
// kind of node.
jobject listLayers(JNIEnv* env, const QJLayerGroupNode* floor, QJNodeType type, const char* className) {
    return guarded(env, [&] {
        return newList(env, layersOf(floor, type),
                       [&](const QJNode* layer) { return newObject(env, className, toHandle(layer)); });
    });
}

}  // namespace

JNIEXPORT jint JNICALL Java_com_quojin_android_map_JniScene_getMapDataVersion(JNIEnv* env, jclass, jlong databaseHandle,
                                                                              jint notZero) {
    return withHandle<QJDataBaseComplier>(env, databaseHandle, [&](const QJDataBaseComplier& database) {
        QJSSceneConfig config;
        // The flag is tested first, so a zero skips the query altogether. That case and a failed
        // query both answer 0, as if the version were 0.
        return notZero != 0 && database.querySceneConfig(config) ? config.date_ver : 0;
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_JniScene_getQJMapInfo(JNIEnv* env, jclass, jlong databaseHandle) {
    return withHandle<QJDataBaseComplier>(env, databaseHandle, [&](const QJDataBaseComplier& database) {
        QJSSceneData map;
        // A failed query returns an empty object instead of a map with unfilled fields.
        if (!database.querySceneData(map)) return JavaObject();
        std::sort(map.layerGroups.begin(), map.layerGroups.end(), groupSort);
        return newMapInfo(env, map);
    });
}

// Camera and settings

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniScene_setSceneScaleRange(JNIEnv* env, jclass, jlong viewHandle,
                                                                               jfloat min, jfloat max) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) {
        // Java gives the range as multiples of the fit scale. With a fit scale of 200, a min of
        // 0.5 and a max of 4 become 100 and 800. The result depends on the fit scale at the time
        // of the call.
        view.setScaleRange(roundToFloat(min * view.getFitScale()), roundToFloat(max * view.getFitScale()));
    });
}

JNIEXPORT jfloatArray JNICALL Java_com_quojin_android_map_JniScene_getSceneScaleRange(JNIEnv* env, jclass,
                                                                                      jlong viewHandle,
                                                                                      jfloatArray out) {
    return fillRange(env, viewHandle, out, [](const QJView& view, float& min, float& max) {
        // These come straight from the view without being divided by the fit scale, so they are
        // not the multiples that setSceneScaleRange takes.
        min = view.getMinScale();
        max = view.getMaxScale();
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_JniScene_getQJMapStatues(JNIEnv* env, jclass, jlong viewHandle) {
    return withHandle<QJView>(env, viewHandle, [&](const QJView& view) {
        JavaObject status = newObject(env, kMapStatusClass);
        status.setField("rotateAngle", toJavaDegrees(view.getRotate()));
        status.setField("tiltAngle", toJavaDegrees(view.getIncline()));
        // Floored before the conversion so that levels below zero also round down: 3.7 gives 3 and
        // -0.5 gives -1, where truncation alone would give 0.
        status.setField("zoomLevel", truncateToInt(std::floor(view.getCurrentRulerRatioLevel())));
        return status;
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniScene_setMarkerAvoidancePriority(JNIEnv* env, jclass,
                                                                                       jlong viewHandle,
                                                                                       jint priority) {
    withHandle<QJView>(env, viewHandle, [&](QJView& view) {
        // The cast goes by number, so the Java constants must keep the same values as the enum.
        view.setFacilityLabelCoverPriority(static_cast<MapFacilityLabelCoverPriority>(priority));
    });
}

// Floors

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_JniScene_getStatuesForGroups(JNIEnv* env, jclass,
                                                                                   jlong viewHandle, jintArray groups,
                                                                                   jfloat space, jint focus) {
    return guarded(env, [&] {
        // The ids are read into a vector first, and stackFloors handles the case where there is no
        // view.
        const auto floors = stackFloors(viewWithMap(viewHandle), readArray<jint>(env, groups), space, focus);
        return newList(env, floors, [&](const MultiDispalyPara& floor) { return newGroupStatus(env, floor); });
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_JniScene_getFacilityLayers(JNIEnv* env, jclass, jlong viewHandle,
                                                                                 jint groupId) {
    return listLayers(env, findFloor(viewHandle, groupId), QJ_NODE_FACILITY_LAYER, kFacilityLayerClass);
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_JniScene_getTextLayers(JNIEnv* env, jclass, jlong viewHandle,
                                                                             jint groupId) {
    return listLayers(env, findFloor(viewHandle, groupId), QJ_NODE_LABEL_LAYER, kLabelLayerClass);
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_map_JniScene_getModelLayers(JNIEnv* env, jclass, jlong viewHandle,
                                                                              jint groupId) {
    return listLayers(env, findFloor(viewHandle, groupId), QJ_NODE_MODEL_LAYER, kModelLayerClass);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniScene_groupTranslate(JNIEnv* env, jclass, jlong nodeHandle,
                                                                           jfloat x, jfloat y, jfloat z) {
    // The handle is read as a plain QJNode, so nothing here ties the call to floors in spite of
    // its name.
    withHandle<QJNode>(env, nodeHandle, [&](QJNode& node) { node.setTranslate(Vec3f(x, y, z)); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniScene_alpha(JNIEnv* env, jclass, jlong nodeHandle, jfloat alpha) {
    withHandle<QJNode>(env, nodeHandle, [&](QJNode& node) { node.alpha(alpha); });
}

// Heat map

JNIEXPORT jlong JNICALL Java_com_quojin_android_map_JniScene_createHeatMap(JNIEnv* env, jclass) {
    // Java owns the new object through this handle and must give it back once to realseHeatMap, or
    // it leaks.
    return guarded(env, [] { return toHandle(new QJColorMap); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniScene_addHeatMapBorder(JNIEnv* env, jclass, jlong heatMapHandle,
                                                                             jlong layerHandle) {
    withHandle<QJColorMap>(env, heatMapHandle, [&](QJColorMap& heatMap) {
        const auto* layer = fromHandle<QJExtentLayer>(layerHandle);
        if (!layer) return;
        // Every child of the layer becomes a border of its own. The heat map takes ownership of
        // the border object, which is given the extent node as a raw pointer.
        for (QJNode* extent : layer->getChildren()) heatMap.addBorder(std::make_unique<QJNodeBorder>(extent));
    });
}

JNIEXPORT jfloatArray JNICALL Java_com_quojin_android_map_JniScene_calcuHeatMap(JNIEnv* env, jclass, jlong notZero,
                                                                                jlong heatMapHandle) {
    // The return type is spelled out because a lambda cannot deduce one from a braced list.
    return guarded(env, [&]() -> std::vector<jfloat> {
        auto* heatMap = fromHandle<QJColorMap>(heatMapHandle);
        // The calculation runs only with a heat map and a nonzero flag. Otherwise a default vector
        // is used, so the array has two entries, x then y, in either case.
        const Vec2f cells = heatMap && notZero != 0 ? heatMap->calc() : Vec2f();
        return {cells.x(), cells.y()};
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniScene_createHeatMapTexture(JNIEnv* env, jclass,
                                                                                 jlong heatMapHandle, jlong,
                                                                                 jobject bitmap) {
    withHandle<QJColorMap>(env, heatMapHandle, [&](QJColorMap& heatMap) {
        auto picture = copyBitmap(env, bitmap, WrongFormat::kQuiet);
        // A picture can be present without pixels, so both are tested before the texture is
        // touched.
        if (!picture || !picture->pixels) return;
        // release() gives up ownership of the pixel buffer, so this function no longer frees it
        // and must not use it after the call.
        heatMap.createTexture(picture->width, picture->height, picture->pixels.release());
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniScene_realseHeatMap(JNIEnv*, jclass, jlong heatMapHandle) {
    // A zero handle is harmless, since deleting null does nothing. Any other handle is dead after
    // this and must not reach the heat map natives again.
    delete fromHandle<QJColorMap>(heatMapHandle);
}
