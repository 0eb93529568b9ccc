#pragma once

#include <map>

#include "foundation/geometry/OBB.h"
#include "scene/layers/QJLayerOwner.h"

class QJDynamicModelLayer;
class QJLayerGroupNode;
class QJLineLayer;
class QJLocationLayer;
class QJScene;

/// The root of a map's node tree. Its children are the floors, and the layers that span all floors.
class QJSceneNode : public QJLayerOwner {
public:
    explicit QJSceneNode(QJData* data);

    [[nodiscard]] QJScene* getSceneData() const { return sceneData_; }

    // Floor lookups: the first match, or null.

    [[nodiscard]] QJLayerGroupNode* getLayerGroupNodeByDataID(int id) const;
    [[nodiscard]] QJLayerGroupNode* getLayerGroupNodeByGroupID(int gid) const;
    /// By position among all children. A line layer stands first, and shifts the floors by one.
    [[nodiscard]] QJLayerGroupNode* getLayerGroupNode(int index) const;

    /// The box around the slabs of the floor with this data id, in the floor's frame; empty if there are none.
    const OBB& getOBB(int id);
    /// Fits that box anew. Without the floor or its extent layer, `box` is left as it is.
    void calcOBB(int id, OBB& box) const;

    /// A new one becomes the first child.
    QJLineLayer* getOrCreateLineLayer();
    QJLocationLayer* getOrCreateLocationLayer();
    QJDynamicModelLayer* getOrCreateDynamicModelLayer();

    /// Reaches every model layer.
    void setRenderMode(RenderMode mode) override;

private:
    QJScene* sceneData_;
    std::map<int, OBB> obbCache_;
};
