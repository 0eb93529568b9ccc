#pragma once

#include <string>

#include "features/models/QJPlacedModelNode.h"

/// A glTF 2.0 model that the host places, turns and scales. Each has a model node of its own.
class QJDynamicModelNode : public QJPlacedModelNode {
public:
    /// `modelPath` starts in the resource loader's folder of dynamic models.
    explicit QJDynamicModelNode(std::string modelPath);

    /// Loads the model, once. A file that does not load gives an empty model.
    void init();

    /// In the scene's frame.
    void setPosition(const Vec3f& position);
    /// Puts the model a little above the floor with this data id, where that floor now stands. Without such a floor
    /// the model stays where it is.
    void updatePositionByMapCoord(int groupId, int unused, const Vec2d& mapCoord);
    /// Counter-clockwise about the vertical axis.
    void updateRotate(float degrees);
    void updateScale(float factor);

private:
    [[nodiscard]] Matrixf placement() const override;

    Vec3f position_;
    float angle_ = 0;
    std::string modelPath_;
};
