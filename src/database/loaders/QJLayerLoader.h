#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/MapFormat.h"
#include "database/Messages.h"

class QJDataBaseComplier;
class QJLayer;
class QJLayerGroup;
class QJScene;

/// Makes the layers of a floor and fills them with features in scene units. The data formats differ only in how they
/// store the shape of an item, which is all that a subclass supplies.
///
/// Item i of a geometry list and item i of its business list are one feature. Lists of unequal length leave the layer
/// empty, and an item that cannot be read is left out.
class QJLayerLoader {
public:
    using FloorBiz = protobuf::FloorBiz;
    using FloorGeo = protobuf::FloorGeo;
    using GeoItem = protobuf::FloorGeo_GeneralGeoInfo;

    virtual ~QJLayerLoader() = default;

    /// The layer that `message` describes, with its features; null for a kind of layer that is not shown.
    [[nodiscard]] std::unique_ptr<QJLayer> loadQJLayer(const QJDataBaseComplier* database, const QJScene* scene,
                                                       const QJLayerGroup* floor,
                                                       const protobuf::Scene_Layer* message) const;
    /// The same without features.
    [[nodiscard]] std::unique_ptr<QJLayer> createQJLayer(const protobuf::Scene_Layer* message) const;
    /// Fills an existing layer. False for the kinds that do not load this way, among them polygon labels and external
    /// models.
    bool loadQJLayer(const FloorGeo* geo, const FloorBiz* biz, const QJScene* scene, const QJLayerGroup* floor,
                     QJLayer* layer) const;
    static void initQJLayer(const protobuf::Scene_Layer* message, QJLayer* layer);

    // One kind of feature, from the messages that the database holds for the floor.

    void loadQJModelGroup(const QJDataBaseComplier* database, const QJScene* scene, const QJLayerGroup* floor,
                          QJLayer* layer) const;
    void loadQJLabelGroup(const QJDataBaseComplier* database, const QJScene* scene, const QJLayerGroup* floor,
                          QJLayer* layer) const;
    void loadQJFacilityGroup(const QJDataBaseComplier* database, const QJScene* scene, const QJLayerGroup* floor,
                             QJLayer* layer) const;
    void loadQJExtentGroup(const QJDataBaseComplier* database, const QJScene* scene, const QJLayerGroup* floor,
                           QJLayer* layer) const;
    void loadQJPolygonGroup(const QJDataBaseComplier* database, const QJScene* scene, const QJLayerGroup* floor,
                            QJLayer* layer) const;
    void loadQJPolygonLabelGroup(const QJDataBaseComplier* database, const QJScene* scene, const QJLayerGroup* floor,
                                 QJLayer* layer) const;
    void loadQJExternalModelGroup(const QJDataBaseComplier* database, const QJScene* scene, const QJLayerGroup* floor,
                                  QJLayer* layer) const;

    // One kind of feature, from the given messages. Nothing is loaded when an argument is null.

    void _loadQJModelGroup(const FloorGeo* geo, const FloorBiz* biz, const QJScene* scene, const QJLayerGroup* floor,
                           QJLayer* layer) const;
    void _loadQJLabelGroup(const FloorGeo* geo, const FloorBiz* biz, const QJScene* scene, const QJLayerGroup* floor,
                           QJLayer* layer) const;
    void _loadQJFacilityGroup(const FloorGeo* geo, const FloorBiz* biz, const QJScene* scene, const QJLayerGroup* floor,
                              QJLayer* layer) const;
    void _loadQJExtentGroup(const FloorGeo* geo, const FloorBiz* biz, const QJScene* scene, const QJLayerGroup* floor,
                            QJLayer* layer) const;
    void _loadQJPolygonGroup(const FloorGeo* geo, const FloorBiz* biz, const QJScene* scene, const QJLayerGroup* floor,
                             QJLayer* layer) const;
    void _loadQJPolygonLabelGroup(const FloorGeo* geo, const FloorBiz* biz, const QJScene* scene,
                                  const QJLayerGroup* floor, QJLayer* layer) const;
    void _loadQJExternalModelGroup(const FloorGeo* geo, const FloorBiz* biz, const QJScene* scene,
                                   const QJLayerGroup* floor, QJLayer* layer) const;

    /// The type of the first room with this `eid` among the floor's first `count`; 0 when there is none.
    [[nodiscard]] static int getModelInfoTypeByEid(const FloorBiz* biz, int count, int eid);
    /// Appends the pieces of `text` between the separators. An empty piece is kept unless it is the last.
    static void splitString(const std::string& text, const std::string& separator, std::vector<std::string>& out);

    /// The closed rings of each part of an area item; no part when the item cannot be read.
    [[nodiscard]] virtual std::vector<MapRings> readParts(const GeoItem& item) const = 0;
    /// The position of a point item.
    [[nodiscard]] virtual std::optional<Vec2d> readPosition(const GeoItem& item) const = 0;
};
