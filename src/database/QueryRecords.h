#pragma once

// The records in which the map database answers. They hold copies, with texts byte for byte as stored; the schemas in
// QJDataBase/ say what the fields mean.

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace geos::geom {
class Geometry;
}

/// A room.
struct QJSModel {
    int eid = 0;
    std::string fid;
    std::string name;
    std::string ename;
    int type = 0;
    float height = 0;  ///< Filled by the circle search only.
};

struct QJSFacility {
    int eid = 0;
    std::string name;
    std::string ename;
    int minlevel = 0;
    int maxlevel = 0;
    int type = 0;
    std::string remark;  ///< The name in the list of a whole floor, empty elsewhere.
};

struct QJSExternalModel {
    int eid = 0;
    std::string fid;
    std::string name;
    std::string ename;
    int type = 0;
};

struct QJSLift {
    int eid = 0;
    int minlevel = 0;
    int maxlevel = 0;
    std::string floor;
    int flag = 0;
    int reserved = 0;  ///< No lookup fills it.
};

struct QJSStair {
    int eid = 0;
    int minlevel = 0;
    int maxlevel = 0;
    int flag = 0;
    int reserved = 0;  ///< No lookup fills it.
};

/// The label lookup only counts the labels, and fills neither field.
struct QJSLabel {
    int eid = 0;
    std::string name;
};

/// Map files hold no attributes of escalators.
struct QJSEscalator {};

/// An item with its GEOS geometry. A copy gets a clone of the geometry.
struct QJSGeoBase {
    QJSGeoBase();
    QJSGeoBase(const QJSGeoBase& other);
    QJSGeoBase(QJSGeoBase&& other) noexcept;
    QJSGeoBase& operator=(const QJSGeoBase& other);
    QJSGeoBase& operator=(QJSGeoBase&& other) noexcept;
    virtual ~QJSGeoBase();

    void releaseGeom();

    int eid = 0;
    std::unique_ptr<geos::geom::Geometry> geom;  ///< Null when the item has no readable WKT text.
    float height = std::numeric_limits<float>::lowest();
};

/// The header of a map file.
struct QJSMapConfig {
    std::string mid;
    int file_ver = 0;  ///< As stored, not clamped.
    int date_ver = 0;  ///< The low 32 bits of the stored stamp.
    std::string mname;
    bool read_only = false;
    std::string file_date;
    std::string hash_code;
    std::string key;
    std::string desc;
};

/// The header of a scene, which stores no `file_date`.
struct QJSSceneConfig : QJSMapConfig {};

struct QJSLayer {
    int lid = 0;
    std::string lname;
    std::string alias;
    int ltype = 0;  ///< A `protobuf::Scene_Layer_Type`.
    float offsetX = 0;
    float offsetY = 0;
    float height = 0;
    float rotateAngleX = 0;
    float rotateAngleY = 0;
    float rotateAngleZ = 0;
    float minScaleLevel = 0;
    float maxScaleLevel = 0;
    bool isVisible = false;
    bool isSelectable = false;
    bool isEditable = false;
    std::string desc;
};

/// A floor.
struct QJSLayerGroup {
    int gid = 0;
    std::string gname;
    std::string alias;
    float height = 0;
    std::string desc;
    std::vector<QJSLayer> layers;
};

struct QJSSceneData {
    float x = 0;
    float y = 0;
    float z = 0;
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
    std::vector<int> defGid;
    float defCenX = 0;
    float defCenY = 0;
    float defCenZ = 0;
    float height = 0;
    float rotateAngleX = 0;
    float rotateAngleY = 0;
    float rotateAngleZ = 0;
    float scale = 0;
    std::vector<float> scaleLevel;
    std::vector<QJSLayerGroup> layerGroups;
};
