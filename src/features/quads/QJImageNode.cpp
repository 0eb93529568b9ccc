/*
 * Shows one image on a quad, with its size and its pixels fetched through two host functions. The
 * size is asked for first, so that the quad has the picture's proportions before there are pixels.
 * `init` then loads the pixels, builds the corners and only at the end marks the node as
 * initialised. `rebuild` goes back to the state before `init`, so the same path runs again.
 */
#include "features/quads/QJImageNode.h"

#include "database/data/pictures/QJImage.h"
#include "features/quads/QuadSize.h"

namespace {

/// An image that came as pixels keeps the cache name that its creator gave it.
void cacheUnderName(QJImage& image) {
    if (!image.name.empty()) image.cacheName = image.name;
}

}  // namespace

void QJImageNode::setSource(QJLoadImageFunc loadImage, QJGetImageRangeFunc getImageSize) {
    setLoadImageFunc(loadImage);
    setGetImagePointRangFunc(getImageSize);
    initPointRange();
}

void QJImageNode::initPointRange() {
    QJImage* image = getImageData();
    if (!getImageSize_ || !image) return;
    // Pixels that are present fix the width and height, so the host is asked only while there are
    // none.
    if (!image->pixels) {
        // A host that lacks the picture writes nothing, which would leave the size of the one before.
        image->width = image->height = 0;
        getImageSize_(image->name.c_str(), image->width, image->height);
        cacheUnderName(*image);
    }
    // The height stays and the width follows: a picture of 64 x 32 at height 30 gets 30 * 64 / 32
    // = 60. An unknown size gives width 0, which `completeSize` works out again when the corners
    // are built.
    pointRange_.set(widthFor(getHeight(), pixelSizeOf(image)), getHeight());
}

void QJImageNode::init() {
    QJImage* image = getImageData();
    if (!loadImage_ || !image) return;
    if (!image->pixels) loadImage_(image->name.c_str(), image->width, image->height, &image->pixels);
    cacheUnderName(*image);
    image->optimize();
    constructVertices();
    initialised_ = true;
    updatePerspectiveMatrix(renderMatrix_);
}

QJTextureNode::Anchor QJImageNode::anchor() const {
    return anchorType_ == QJImageAnchorType::kBottomCentre ? Anchor::kBottomCentre : Anchor::kCentre;
}

void QJImageNode::constructVertices() {
    if (view_) buildQuadInPoints(completeSize(), anchor());
}

void QJImageNode::setGeoSizeNoConstraint(float width, float height) {
    // `completeSize` leaves a positive width alone, which is what lets these sides differ from the
    // picture's proportions. A width of 0 would be derived from the height again.
    setSize({usableLength(width), usableLength(height)});
    constructGeoVertices();
}

void QJImageNode::constructGeoVertices() {
    if (view_) buildQuad(completeSize(), anchor());
}

void QJImageNode::updateRenderMatrix(const Matrixf& parentMatrix) {
    renderMatrix_ = parentMatrix;
    updatePerspectiveMatrix(renderMatrix_);
}

void QJImageNode::rebuild() {
    // Without a name the picture could not be fetched a second time, so its pixels stay.
    if (QJImage* image = getImageData(); image && !image->name.empty()) image->dropPixels();
    // Must follow the dropping of the pixels, since the host is asked for the size only when there
    // are none.
    initPointRange();
    initialised_ = false;
    QJPictureNode::rebuild();
}
