/*
 * Loads the two water pictures on demand; a picture already held is not requested again.
 */
#include "features/polygons/QJPolygonNode.h"

#include "features/areas/ThemePicture.h"

void QJPolygonNode::initImageTextrue() {
    if (!waterTexture_) waterTexture_ = loadThemePicture("water.qji");
    if (!waterNormalTexture_) waterNormalTexture_ = loadThemePicture("water_normal.qji");
}
