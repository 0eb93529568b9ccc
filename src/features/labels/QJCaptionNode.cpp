/*
 * Sets up captions at a fixed anchor and keeps texts_ and icon_ in step with the children through
 * the hooks for adding and removing. An icon made here takes the same path: adopting it as a child
 * is what sets icon_, on which showIcon relies right afterwards.
 */
#include "features/labels/QJCaptionNode.h"

#include <algorithm>

#include "database/data/pictures/QJImage.h"
#include "scene/resources/QJResourceLoader.h"
#include "view/QJView.h"

QJCaptionNode::QJCaptionNode(QJData* data, QJNodeType type, const Vec3f& position, float height,
                             QJTextureNodeDisplayMode displayMode)
    : QJBillboardNode(data, type), displayMode_(displayMode) {
    anchor_ = position;
    // A height of 0 leaves the anchor at the position itself; a negative one stands for the fixed
    // clearance.
    anchor_.z() += height < 0 ? kHeightAboveModels : height * kSceneUnitsPerMapUnit;
    initMatrix();
}

bool QJCaptionNode::isWithinLevels(int minLevel, int maxLevel) const {
    // Both limits are included, and without a view no level fits.
    return view_ && minLevel <= view_->getZoomLevel() && view_->getZoomLevel() <= maxLevel;
}

void QJCaptionNode::onChildAdded(QJNode& child) {
    if (auto* text = dynamic_cast<QJTextNode*>(&child)) {
        texts_.push_back(text);
        text->setDisplayMode(displayMode_);
    } else if (auto* image = dynamic_cast<QJImageNode*>(&child); image && !icon_) {
        icon_ = image;
        icon_->setSource(QJLoadThemeImage, QJGetThemeImagePointRange);
        icon_->setDisplayMode(displayMode_);
    }
}

void QJCaptionNode::onChildRemoved(QJNode& child) {
    texts_.erase(std::remove(texts_.begin(), texts_.end(), &child), texts_.end());
    // Another image child does not move up into the empty place.
    if (icon_ == &child) icon_ = nullptr;
}

void QJCaptionNode::renameIcon(const std::string& name) {
    // The name has to change before the rebuild, which works from the image. The caller makes sure
    // that there is an icon.
    if (QJImage* image = icon_->getImageData()) image->name = name;
    icon_->rebuild();
}

QJImage* QJCaptionNode::createIcon(const std::string& name) {
    const QJDataRef<QJImage> image(new QJImage(name.c_str()));
    image->id = getData()->id;
    QJImageNode* icon = adoptNode(std::make_unique<QJImageNode>(image.get()));
    // Gives the new icon the node's present matrix, so that it need not wait for the next update
    // of the layer.
    icon->updateRenderMatrix(renderMatrix_);
    icon->initRender();
    return icon->getImageData();
}
