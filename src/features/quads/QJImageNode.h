#pragma once

#include "features/quads/QJPictureNode.h"
#include "scene/resources/HostCallbacks.h"

enum class QJImageAnchorType : int { kBottomCentre = 0, kCentre = 1 };

/// The picture of something on the map: an icon, an image marker, the location marker. Whoever creates the node says
/// where the picture comes from, by giving it a pair of the resource loader's functions.
class QJImageNode : public QJPictureNode {
public:
    static constexpr float kDefaultHeight = 30;

    explicit QJImageNode(QJData* data, QJTextureNodeDisplayMode mode = QJTextureNodeDisplayMode::kPlain)
        : QJPictureNode(data, mode, kDefaultHeight) {}

    /// Without this the node is never built, even over an image that has its pixels.
    void setLoadImageFunc(QJLoadImageFunc function) { loadImage_ = function; }
    void setGetImagePointRangFunc(QJGetImageRangeFunc function) { getImageSize_ = function; }
    /// Sets both functions and runs `initPointRange`.
    void setSource(QJLoadImageFunc loadImage, QJGetImageRangeFunc getImageSize);

    /// Counts when the corners are next built.
    void setAnchorType(QJImageAnchorType type) { anchorType_ = type; }

    /// Sets both sides, whatever the picture's proportions, and builds the corners with them as scene units.
    void setGeoSizeNoConstraint(float width, float height);
    void constructGeoVertices();

    using QJPictureNode::updateRenderMatrix;
    void initPointRange() override;
    void init() override;
    void constructVertices() override;
    /// Takes the matrix as it is: the local matrix enters the perspective matrix instead.
    void updateRenderMatrix(const Matrixf& parentMatrix) override;
    /// Has the next draw build the quad anew, and load the picture again if it has a name.
    void rebuild() override;

private:
    [[nodiscard]] Anchor anchor() const;

    QJImageAnchorType anchorType_ = QJImageAnchorType::kBottomCentre;
    QJLoadImageFunc loadImage_ = nullptr;
    QJGetImageRangeFunc getImageSize_ = nullptr;
};
