/*
 * Gives a room its colours, theme, measures and picking triangles, and decides whether it shows at
 * all. Colours and themes end in setColor, which rebuilds the per-vertex colours, while dirty bits
 * record what the batch renderer has to upload again. updateRenderMatrix tests zoom level and
 * opacity and leaves the answer in pickable_, which draw obeys. Most methods tolerate data that is
 * no model by doing nothing.
 */
#include "features/areas/QJModelNode.h"

#include <algorithm>

#include "database/data/areas/QJModel.h"
#include "database/data/pictures/QJImage.h"
#include "features/areas/WallNormals.h"
#include "render/QJRender.h"
#include "scene/QJNodeCoordConversion.h"
#include "scene/QJNodeGroup.h"
#include "scene/QJNodeVisitor.h"
#include "view/QJView.h"
#include "view/theme/QJTheme.h"

namespace {

constexpr float kMinVisibleAlpha = 1e-6f;

/// The grey towards which a wall fades as it gets less light.
constexpr double kShadowGrey = 0.25;

// Mixes each channel with the grey by the light: a channel of 1 at light 0.5 gives 0.5 * 0.25 +
// 0.5 * 1 = 0.625. Light 1 returns the colour itself, and alpha is never shaded.
Vec4f shaded(const Vec4f& color, double light) {
    const auto shade = [light](double channel) {
        return static_cast<float>((1 - light) * kShadowGrey + light * channel);
    };
    return {shade(color.r()), shade(color.g()), shade(color.b()), color.a()};
}

/// The angle from the x axis to the box's longest axis, in degrees.
float headingOf(const OBB& box) {
    Vec3f longest;
    Vec3f middle;
    Vec3f shortest;
    box.axis(longest, middle, shortest);
    const auto angle = static_cast<float>(toDegrees(clampedAcos(kAxisX * longest)));
    const Vec3f turn = kAxisX ^ longest;
    // The arc cosine gives no direction, so the sign comes from the cross product. For an axis on
    // the ground only its z counts: an axis along +y gives 90 degrees, one along -y gives -90.
    return turn.x() + turn.y() + turn.z() > 0 ? angle : -angle;
}

}  // namespace

QJModelNode::QJModelNode(QJData* data) : QJAreaNode(data), modelData_(dynamic_cast<QJModel*>(data)) {
    type_ = QJ_NODE_MODEL;
    QJModelNode::calcNormals();
    initTextureCoords();
    // Passes the member's own default through setColor, which fills the vertex colours and light
    // intensities for the first time.
    QJModelNode::setColor(color_);
}

QJModelNode::~QJModelNode() = default;

void QJModelNode::calcNormals() {
    if (modelData_) addWallNormals(*modelData_);
}

void QJModelNode::setColor(const Vec4f& color) {
    if (!modelData_) return;
    color_ = color;
    colors_.resize(vertexCount());
    lightIntensities_.resize(vertexCount());
    const bool litByShader = QJHasModelBatchDraw();
    for (size_t i = 0; i < colors_.size(); ++i) {
        // The cap matters because light above 1 would give the grey a negative share and push
        // channels past the colour.
        lightIntensities_[i] = std::min(lightAt(i), 1.0f);
        // Shading here as well as in the shader would darken the walls twice.
        colors_[i] = litByShader ? color_ : shaded(color_, lightIntensities_[i]);
    }
    useColorMap_ = false;
    dirty(kDirtyColors);
    updateRender();
}

void QJModelNode::setAlpha(float opacity) {
    if (!QJHasModelBatchDraw()) color_.a() = opacity;
    dirty(kDirtyColors);
    if (writeAlpha(opacity)) updateRender();
}

void QJModelNode::alpha(float factor) {
    color_.a() = baseAlpha_ * factor;
    // The view fades every floor after each camera move, which must not upload every room again.
    if (writeAlpha(color_.a())) updateRender();
}

void QJModelNode::setTheme(QJTheme* theme) {
    // The base class calls the virtual applyTheme, so colour and outline are already in place when
    // the picture is loaded.
    QJAreaNode::setTheme(theme);
    if (!selected_) initThemeImageTexture();
}

void QJModelNode::setSelectedTheme(QJTheme* theme) {
    QJAreaNode::setSelectedTheme(theme);
    if (selected_) initSelectedThemeImageTexture();
}

void QJModelNode::setSelected(bool selected) {
    QJAreaNode::setSelected(selected);
    if (QJRender* render = getRender()) render->setSelected(selected);
}

void QJModelNode::applyTheme(const QJTheme* theme) {
    // The cast also yields null for a null theme, so one test covers both cases. Unlike the base
    // class, this accepts only a model theme.
    const auto* style = dynamic_cast<const QJModelTheme*>(theme);
    if (!style) return;
    setThemeColor(style->color);
    lineColor_ = style->strokeColor;
    lineWidth_ = style->strokeWidth;
}

void QJModelNode::setColorMap(QJColorMap* colorMap) {
    if (colorMap == colorMap_) return;
    QJNode::setColorMap(colorMap);
    useColorMap_ = colorMap != nullptr;
    if (!colorMap) return;
    calcColorMapTextureCoords();
    dirty(kDirtyColorMapCoords);
    updateRender();
}

const OBB& QJModelNode::getOBB() {
    // A valid box is kept and not recomputed here. Without one, each call tries again.
    if (!obb_.valid()) calcOBB();
    return obb_;
}

void QJModelNode::calcOBB() {
    if (modelData_ && modelData_->vertexCount > 0) {
        obb_ = OBB::create(modelData_->vertices.data(), modelData_->vertexCount);
    }
}

void QJModelNode::getModelCenterPointCoord(Vec2f& point) const {
    if (!modelData_ || !parent_ || !view_) return;
    // The box is in the parent's space, so the parent's render matrix has to be applied before the
    // view converts the point.
    Vec3f centre = modelData_->getBoundingBox().center() * parent_->getRenderMatrix();
    view_->convertGLCoordToPointCoord(centre);
    point.set(centre.x(), centre.y());
}

void QJModelNode::getCurrentPixelSizeAndOritent(float& width, float& height, float& orientation, Vec2d& centre) {
    // Cleared first, so that every early return below leaves zeros.
    width = height = orientation = 0;
    const OBB& box = getOBB();
    if (!box.valid()) return;

    // Corners 4 and 2 lie one edge from corner 0, along the box's first and second axis.
    const auto onGround = [](const Vec3f& point) { return Vec2d(point.x(), point.y()); };
    Vec2d middle = onGround(box.centre());
    Vec2d corner = onGround(box.cornerPoint(0));
    Vec2d alongWidth = onGround(box.cornerPoint(4));
    Vec2d alongHeight = onGround(box.cornerPoint(2));
    // The corners are converted before anything is measured, so the lengths come out in map units.
    // One failed conversion ends the method before centre is written.
    for (Vec2d* point : {&middle, &corner, &alongWidth, &alongHeight}) {
        if (!QJConvertLayerNodeCoordToMapCoord(dynamic_cast<QJNodeGroup*>(parent_), *point)) return;
    }
    centre = middle;
    width = static_cast<float>((alongWidth - corner).length());
    height = static_cast<float>((alongHeight - corner).length());
    // The heading comes from the unconverted box, so it is relative to the layer's x axis.
    orientation = headingOf(box);
}

void QJModelNode::apply(QJTriangleFunctor* functor) {
    if (!functor || !modelData_) return;
    feedFaceTriangles(functor);
    // Read as a strip, a wall list gives each of its triangles, among degenerate ones that nothing hits.
    for (const QJPlane::IndexList& wall : modelData_->walls) {
        const auto vertex = [&](size_t k) -> const Vec3f& { return modelData_->vertices[wall[k]]; };
        // Each step of two indices covers one quad, so a list of 6 gives two quads and four
        // triangles. Adding 3 to k, instead of subtracting from the unsigned size, lets lists
        // shorter than 4 give none.
        for (size_t k = 0; k + 3 < wall.size(); k += 2) {
            functor->intersectFunc(this, vertex(k), vertex(k + 1), vertex(k + 2));
            // The last two corners are swapped against strip order, which gives both triangles of
            // the quad the same winding.
            functor->intersectFunc(this, vertex(k + 1), vertex(k + 3), vertex(k + 2));
        }
    }
}

void QJModelNode::updateRenderMatrix(const Matrixf& parentMatrix) {
    QJNode::updateRenderMatrix(parentMatrix);
    // A negative level exempts the model from both tests.
    if (!modelData_ || !view_ || modelData_->minLevel < 0 || modelData_->maxLevel < 0) return;
    const double level = view_->getZoomLevel();
    // Both ends of the range are included: a model for levels 3 to 5 shows at exactly 3 and
    // exactly 5.
    pickable_ = modelData_->minLevel <= level && level <= modelData_->maxLevel && !(alpha_ < kMinVisibleAlpha);
    dirty(kDirtyRenderMatrix);
}

void QJModelNode::setRenderMode(RenderMode mode) {
    QJRender* render = getRender();
    // Without a renderer the mode is dropped and not remembered for later.
    if (!render) return;
    switch (mode) {
        case RenderMode::kAll:
            render->setRenderMode(QJRender::RenderMode::kAll);
            break;
        case RenderMode::kSelectedOnly:
            render->setRenderMode(QJRender::RenderMode::kSelectedOnly);
            break;
    }
}

void QJModelNode::draw(char pass) {
    // Uses the answer of the last updateRenderMatrix, so a new zoom level or opacity affects
    // drawing only once that has run again.
    if (pickable_) QJNode::draw(pass);
}
