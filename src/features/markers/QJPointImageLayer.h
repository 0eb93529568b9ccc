#pragma once

#include "features/markers/QJPointMarkerLayer.h"

class QJImage;

/// A layer of image markers. It never runs its cover pass by itself.
///
/// Each add operation gives the new child's index, or `kNoMarker` without pixels or a name, or when the floor cannot
/// convert the map coordinate.
class QJPointImageLayer : public QJPointMarkerLayer {
public:
    explicit QJPointImageLayer(QJData* data) : QJPointMarkerLayer(data, QJ_NODE_POINT_IMAGE_LAYER) {}

    /// Copies the RGBA pixels. Markers of one `name` share the picture that was drawn first; it may be empty.
    int addPointImageNodeByMapCoord(const char* name, const unsigned char* pixels, int width, int height,
                                    const Vec2d& mapCoord);
    /// The host loads the picture from the folder of the image markers, at the first draw.
    int addPointImageNodeByMapCoord(const char* name, const Vec2d& mapCoord, bool followMapScale);
    int addPointImageNodeByLayerCoord(const char* name, const Vec3f& layerCoord);

private:
    int addNamedImage(const char* name, const Vec3d& position, bool followMapScale);
    int addImage(const QJDataRef<QJImage>& image, const Vec3d& position, bool followMapScale);
};
