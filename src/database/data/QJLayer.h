#pragma once

#include <string>

#include "database/data/QJDataGroup.h"

/// One layer of a floor; its children are features of one kind. Offsets and height are in map units.
class QJLayer : public QJDataGroup {
public:
    QJLayer() = default;

    /// A layer without a valid height lies at its floor's. NaN counts as valid.
    [[nodiscard]] bool isHeightValid() const { return !(height < 0); }

    std::string lname;
    std::string alias;
    std::string desc;
    float offsetX = 0;
    float offsetY = 0;
    float height = kNoHeight;
    float rotateAngleX = 0;
    float rotateAngleY = 0;
    float rotateAngleZ = 0;
    float minScaleLevel = 0;
    float maxScaleLevel = 0;
    bool isVisible = true;
    bool isSelectable = true;
    bool isEditable = false;

protected:
    explicit QJLayer(QJDataType dataType) : QJDataGroup(dataType) {}
};

// The layers that a map file fills.

class QJModelGroup : public QJLayer {
public:
    QJModelGroup() : QJLayer(QJ_DATA_MODEL_GROUP) {}
};

class QJLabelGroup : public QJLayer {
public:
    QJLabelGroup() : QJLayer(QJ_DATA_LABEL_GROUP) {}
};

class QJFacilityGroup : public QJLayer {
public:
    QJFacilityGroup() : QJLayer(QJ_DATA_FACILITY_GROUP) {}
};

class QJExtentGroup : public QJLayer {
public:
    QJExtentGroup() : QJLayer(QJ_DATA_EXTENT_GROUP) {}
};

class QJPolygonGroup : public QJLayer {
public:
    QJPolygonGroup() : QJLayer(QJ_DATA_POLYGON_GROUP) {}
};

class QJPolygonLabelGroup : public QJLayer {
public:
    QJPolygonLabelGroup() : QJLayer(QJ_DATA_POLYGON_LABEL_GROUP) {}
};

class QJExternalModelGroup : public QJLayer {
public:
    QJExternalModelGroup() : QJLayer(QJ_DATA_EXTERNAL_MODEL_GROUP) {}
};

// The layers that start empty, for what the host adds at run time.

class QJPolygonMarkGroup : public QJLayer {
public:
    QJPolygonMarkGroup() : QJLayer(QJ_DATA_POLYGON_MARK_GROUP) {}
};

class QJPointImageGroup : public QJLayer {
public:
    QJPointImageGroup() : QJLayer(QJ_DATA_POINT_IMAGE_GROUP) {}
};

class QJPointTextGroup : public QJLayer {
public:
    QJPointTextGroup() : QJLayer(QJ_DATA_POINT_TEXT_GROUP) {}
};

class QJLineGroup : public QJLayer {
public:
    QJLineGroup() : QJLayer(QJ_DATA_LINE_GROUP) {}
};
