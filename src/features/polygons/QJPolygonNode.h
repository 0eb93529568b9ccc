#pragma once

#include <memory>

#include "database/data/areas/QJPolygon.h"
#include "database/data/pictures/QJImage.h"
#include "features/areas/QJAreaNode.h"
#include "features/polygons/QJFlatShapeNode.h"

/// A flat area of a floor, such as a lawn or a car park, in the colour of its theme.
class QJPolygonNode : public QJFlatShapeNode<QJAreaNode, QJPolygon> {
public:
    explicit QJPolygonNode(QJData* data) : QJFlatShapeNode(data, QJ_NODE_POLYGON) {}

    using QJFlatShapeNode::apply;
    /// Feeds the triangles as the data has them, without the lift.
    void apply(QJTriangleFunctor* functor) override { feedFaceTriangles(functor); }

    /// The switch for the water look, in place of the colour. It is off for every polygon that the engine makes.
    [[nodiscard]] virtual bool isWater() const { return false; }
    /// Process-wide: the business type that is meant for water. It has no effect.
    static void setPolygonWaterType(int type) { waterType_ = type; }

    /// Asks the host for the theme's two water pictures, once.
    void initImageTextrue();
    /// Null before `initImageTextrue`; without pixels if the theme has no such picture.
    [[nodiscard]] const QJImage* getWaterTexture() const { return waterTexture_.get(); }
    [[nodiscard]] const QJImage* getWaterNormalTexture() const { return waterNormalTexture_.get(); }

private:
    static inline int waterType_ = 100000;

    std::unique_ptr<QJImage> waterTexture_;
    std::unique_ptr<QJImage> waterNormalTexture_;
};
