#pragma once

#include "features/markers/QJPointMarkerNode.h"

class QJImage;
class QJImageNode;
class QJPointImage;

using QJPointImageOffsetMode = QJPointMarkerOffsetMode;

/// Any other value counts as `kCentre`.
enum class QJPointImageAnchorMode : int { kBottomCentre = 0, kCentre = 1 };

/// Any other value counts as `kBillboard`.
enum class QJPointImageRenderMode : int {
    /// The picture lies in the map, turned by the marker's angle, and grows with the zoom.
    kFlat = 0,
    kBillboard = 1,
};

/// An image marker. Its picture is its first `QJImageNode` child; without one, sizing it does nothing.
class QJPointImageNode : public QJPointMarkerNode {
public:
    explicit QJPointImageNode(QJData* data);

    /// Null when the data is no point image.
    [[nodiscard]] QJPointImage* getPointImageData() const { return pointImageData_; }
    [[nodiscard]] QJImageNode* getImageNode() const;

    /// Replaces the picture by a copy of these RGBA pixels, at the default size; null pixels change nothing. A picture
    /// that the view already has under `name` wins over them.
    void changeImage(const unsigned char* pixels, int width, int height, const char* name);

    /// In screen points. Each keeps the picture's proportions, so the later call wins.
    void setWidth(float width);
    void setHeight(float height);
    /// Sets both sides, whatever the picture's proportions.
    void setGeoSize(float width, float height);

    /// In degrees. It shows only in `QJPointImageRenderMode::kFlat`.
    void updateRotate(float angle);

    using QJPointMarkerNode::setRenderMode;
    [[nodiscard]] QJPointImageRenderMode getRenderMode() const { return renderMode_; }
    void setRenderMode(QJPointImageRenderMode mode) { renderMode_ = mode; }
    [[nodiscard]] bool isFlat() const { return renderMode_ == QJPointImageRenderMode::kFlat; }

    [[nodiscard]] QJPointImageAnchorMode getAnchorMode() const { return anchorMode_; }
    /// After the first draw it counts from the next change of size or picture.
    void setAnchorMode(QJPointImageAnchorMode mode);

    /// Whether the marker is drawn over whatever stands in front of it.
    [[nodiscard]] bool isAlwaysShown() const { return alwaysShow_; }
    void alwaysShow(bool always) { alwaysShow_ = always; }

    /// Lets the picture grow with the zoom under a perspective camera.
    void _setFollowMapScale(bool follow) { followMapScale_ = follow; }

    void getImagePositionPointCoord(Vec2f& point) const { getPositionPointCoord(point); }
    void getImageCenterPointCoord(Vec2f& point) { getCenterPointCoord(point); }

protected:
    [[nodiscard]] Matrixf sizingMatrix() const override;
    [[nodiscard]] Matrixf pickingMatrix() const override { return isFlat() ? getRotateMatrix() : getBillboardMatrix(); }
    void onChildAdded(QJNode& child) override;
    void onChildRemoved(QJNode& child) override;

private:
    template <class SetSize>
    void resize(SetSize setSize);

    QJPointImage* pointImageData_;
    QJPointImageAnchorMode anchorMode_ = QJPointImageAnchorMode::kBottomCentre;
    QJPointImageRenderMode renderMode_ = QJPointImageRenderMode::kBillboard;
    bool alwaysShow_ = false;
    bool followMapScale_ = false;
};

/// An image over a copy of RGBA pixels, which views share under `cacheName` and never ask the host for.
[[nodiscard]] QJDataRef<QJImage> newMarkerImage(const unsigned char* pixels, int width, int height,
                                                const char* cacheName);
