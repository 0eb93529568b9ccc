#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "database/loaders/QJLayerLoader.h"

/// Builds the data tree (scene, floors, layers) of the maps of one data version. The tree keeps the order of the
/// messages and no pointer into them.
class QJDataConverter {
public:
    virtual ~QJDataConverter() = default;

    [[nodiscard]] virtual bool isSupporting(int version) const = 0;

    /// The whole tree, with the features that `database` holds; null for a null message.
    [[nodiscard]] std::unique_ptr<QJScene> convert(const protobuf::Scene* message,
                                                   const QJDataBaseComplier* database) const;
    /// The tree with empty layers.
    [[nodiscard]] std::unique_ptr<QJScene> convertScene(const protobuf::Scene* message) const;
    /// Fills the layers that `floor` already has. False when an argument is null.
    bool loadLayerGroup(const protobuf::FloorGeo* geo, const protobuf::FloorBiz* biz, const QJScene* scene,
                        QJLayerGroup* floor) const;

    /// A scene without floors, and a floor without layers; null for a null message.
    [[nodiscard]] static std::unique_ptr<QJScene> createScene(const protobuf::Scene* message);
    [[nodiscard]] static std::unique_ptr<QJLayerGroup> createLayerGroup(const protobuf::Scene_LayerGroup* message);

    /// The comma-separated lists of a scene, read by the rules of foundation/ListParsing.h.
    static void convertStringToIntVector(const std::string& text, std::vector<int>& out);
    static void convertStringToFloatVector(const std::string& text, std::vector<float>& out);

protected:
    explicit QJDataConverter(std::unique_ptr<QJLayerLoader> layerLoader) : layerLoader_(std::move(layerLoader)) {}

private:
    std::unique_ptr<QJLayerLoader> layerLoader_;
};
