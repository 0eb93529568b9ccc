#include "jni/shared/Features.h"

#include "database/QJDataBaseComplier.h"
#include "database/data/areas/QJModel.h"
#include "features/areas/QJModelNode.h"
#include "jni/support/Bridge.h"
#include "scene/QJLayerGroupNode.h"

namespace {

constexpr char kModelClass[] = "com/quojin/android/map/marker/QJModel";

}  // namespace

int groupIdOf(const QJNode& feature) {
    const QJLayerGroupNode* floor = QJGetFloorOfFeature(feature);
    return floor ? floor->getData()->id : QJData::kNoId;
}

JavaObject newBriefJavaModel(JNIEnv* env, const QJDataBaseComplier& database, const QJModelNode& node) {
    const QJModel& data = *node.getModelData();
    Vec2d centre;
    database.queryModelCenterCoordByEID(groupIdOf(node), data.eid, centre);

    JavaObject model = newObject(env, kModelClass, toHandle(&node), data.fid, jlong{data.type});
    model.call("setName", data.name);
    model.call("setEname", data.ename);
    model.call("setCenterMapCoord", newMapCoord(env, centre));
    return model;
}

JavaObject newJavaModel(JNIEnv* env, const QJDataBaseComplier& database, const QJModelNode& node) {
    JavaObject model = newBriefJavaModel(env, database, node);
    model.call("setGroupId", groupIdOf(node));
    model.call("setHeight", truncateToInt(node.getModelData()->height));
    model.call("setLayerHandle", toHandle(node.getParent()));
    return model;
}
