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

JavaObject newJavaModel(JNIEnv* env, const QJDataBaseComplier& database, const QJModelNode& node) {
    const QJModel& data = *node.getModelData();
    const int groupId = groupIdOf(node);
    Vec2d centre;
    database.queryModelCenterCoordByEID(groupId, data.eid, centre);

    JavaObject model = newObject(env, kModelClass, toHandle(&node), data.fid, jlong{data.type});
    model.call("setName", data.name);
    model.call("setEname", data.ename);
    model.call("setGroupId", groupId);
    model.call("setHeight", truncateToInt(data.height));
    model.call("setLayerHandle", toHandle(node.getParent()));
    model.call("setCenterMapCoord", newMapCoord(env, centre));
    return model;
}
