#include "jni/shared/Features.h"

#include "database/QJDataBaseComplier.h"
#include "database/data/areas/QJModel.h"
#include "database/data/points/QJFacility.h"
#include "features/areas/QJModelNode.h"
#include "features/labels/QJFacilityNode.h"
#include "features/models/QJExternalModelNode.h"
#include "jni/support/Bridge.h"
#include "scene/layers/QJLayerGroupNode.h"

namespace {

constexpr char kFacilityClass[] = "com/quojin/android/map/marker/QJFacility";
constexpr char kModelClass[] = "com/quojin/android/map/marker/QJModel";
constexpr char kExternalModelClass[] = "com/quojin/android/map/marker/QJExternalModel";

template <class Data>
JavaObject newNamedFeature(JNIEnv* env, const char* javaClass, const QJNode& node, const Data& data,
                           const Vec2d& centre) {
    JavaObject feature = newObject(env, javaClass, toHandle(&node), data.fid, jlong{data.type});
    feature.call("setName", data.name);
    feature.call("setEname", data.ename);
    feature.call("setCenterMapCoord", newMapCoord(env, centre));
    return feature;
}

}  // namespace

int groupIdOf(const QJNode& feature) {
    const QJLayerGroupNode* floor = QJGetFloorOfFeature(feature);
    return floor ? floor->getData()->id : QJData::kNoId;
}

JavaObject newBriefJavaModel(JNIEnv* env, const QJDataBaseComplier& database, const QJModelNode& node) {
    const QJModel& data = *node.getModelData();
    Vec2d centre;
    database.queryModelCenterCoordByEID(groupIdOf(node), data.eid, centre);
    return newNamedFeature(env, kModelClass, node, data, centre);
}

JavaObject newJavaModel(JNIEnv* env, const QJDataBaseComplier& database, const QJModelNode& node) {
    JavaObject model = newBriefJavaModel(env, database, node);
    model.call("setGroupId", groupIdOf(node));
    model.call("setHeight", truncateToInt(node.getModelData()->height));
    model.call("setLayerHandle", toHandle(node.getParent()));
    return model;
}

JavaObject newJavaFacility(JNIEnv* env, const QJDataBaseComplier& database, const QJFacilityNode& node) {
    const QJFacility& data = *node.getFacilityData();
    const int groupId = groupIdOf(node);
    Vec2d position;
    database.queryFacilityCoordByEID(groupId, data.eid, position);

    JavaObject facility = newObject(env, kFacilityClass, toHandle(&node), data.type, newMapCoord(env, position));
    facility.call("setLayerHandle", toHandle(node.getParent()));
    facility.call("setGroupId", groupId);
    if (QJSFacility record; database.queryFacilityInfoByEID(groupId, data.eid, record)) {
        facility.call("setEname", record.ename);
        facility.call("setName", record.name);
        facility.call("setRemark", record.remark);
    }
    return facility;
}

JavaObject newJavaExternalModel(JNIEnv* env, const QJDataBaseComplier& database, const QJExternalModelNode& node) {
    const QJExternalModel& data = *node.getExternalModelData();
    Vec2d centre;
    database.queryExternalModelCenterCoordByEID(groupIdOf(node), data.eid, centre);

    JavaObject model = newNamedFeature(env, kExternalModelClass, node, data, centre);
    model.call("setGroupId", groupIdOf(node));
    model.call("setLayerHandle", toHandle(node.getParent()));
    return model;
}
