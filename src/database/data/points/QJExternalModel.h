#pragma once

#include <string>

#include "database/data/QJData.h"

/// The place of a glTF model on a floor. The theme says which model file stands there.
class QJExternalModel : public QJData {
public:
    QJExternalModel() : QJData(QJ_DATA_EXTERNAL_MODEL) {}

    std::string fid;
    int eid = kNoId;
    std::string name;
    std::string ename;
    int type = kNoBusinessType;
    Vec3f position;
};
