#pragma once

#include "features/polygons/FlatShapes.h"
#include "scene/QJPlaneNode.h"

/// How high a flat shape lies when its data has no height. Every other value counts as `kUser`.
enum class QJPolygonOffsetMode { kAboveModels = 0, kOnFloor = 1, kUser = 2 };

/// What polygons and polygon marks share: one unlit colour, and a height above their layer.
///
/// `Base` is a kind of `QJPlaneNode`, and `Data` a kind of `QJPlane` that has a `height`.
template <class Base, class Data>
class QJFlatShapeNode : public Base {
public:
    /// Null when the data is of another class.
    [[nodiscard]] Data* getPolygonData() const { return polygonData_; }

    [[nodiscard]] const Vec4f& getColor() const { return this->colors_.front(); }
    void setColor(const Vec4f& color) override { this->colors_.assign(1, color); }

    void setOffsetMode(QJPolygonOffsetMode mode) {
        offsetMode_ = mode;
        initMatrix();
    }

    /// In map units.
    void setUserOffset(float offset) {
        userOffset_ = offset;
        initMatrix();
    }

    /// Makes the local matrix the bare lift to the shape's height.
    void initMatrix() {
        this->translation_.set(0, 0, lift());
        this->matrix_.makeTranslate(this->translation_);
    }

    /// Whether a point of the layer's frame lies in the shape.
    [[nodiscard]] bool contain(Vec2f point) const { return polygonData_ && flatShapeContains(*polygonData_, point); }

    using Base::updateRenderMatrix;
    /// Keeps none: the shape is drawn with its local matrix and the render matrix of its layer.
    void updateRenderMatrix(const Matrixf& /*parentMatrix*/) override {}

protected:
    QJFlatShapeNode(QJData* data, QJNodeType type) : Base(data), polygonData_(dynamic_cast<Data*>(data)) {
        this->type_ = type;
        QJFlatShapeNode::setColor({0.886f, 0.886f, 0.839f, 1.0f});
        initMatrix();
    }

private:
    static constexpr float kAboveModelsLift = 4100;
    static constexpr float kOnFloorLift = 100;

    [[nodiscard]] float lift() const {
        if (polygonData_ && polygonData_->height >= 0) return polygonData_->height * kSceneUnitsPerMapUnit;
        if (offsetMode_ == QJPolygonOffsetMode::kAboveModels) return kAboveModelsLift;
        return offsetMode_ == QJPolygonOffsetMode::kOnFloor ? kOnFloorLift : userOffset_ * kSceneUnitsPerMapUnit;
    }

    Data* polygonData_;
    QJPolygonOffsetMode offsetMode_ = QJPolygonOffsetMode::kOnFloor;
    float userOffset_ = 0;
};
