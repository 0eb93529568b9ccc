#pragma once

#include "scene/QJNodeGroup.h"

/// A layer over which a heat map can be laid: the slabs or the rooms of a floor.
class QJColorMapLayer : public QJNodeGroup {
public:
    /// Passes the map to the children and has the renderer upload its picture at once, so call it on the GL thread.
    void setColorMap(QJColorMap* colorMap) override;
    /// True while a colour map is set that the renderer has been told of.
    [[nodiscard]] bool useTexture() const { return useTexture_; }

protected:
    explicit QJColorMapLayer(QJData* data) : QJNodeGroup(data) {}

private:
    bool useTexture_ = false;
};
