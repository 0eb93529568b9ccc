#pragma once

#include "features/labels/QJCaptionNode.h"

class QJFacility;

/// A facility claims this many times its size on screen.
inline constexpr float kFacPointRangeRatio = 1.0f;

/// A point of interest, shown as the theme's icon, upright and at a constant size on screen. Its name is never drawn,
/// but gives a facility without an icon its point range.
///
/// Selecting a facility changes nothing: it shows the theme that was applied last, which is the selected one if it was
/// given both.
class QJFacilityNode : public QJCaptionNode {
public:
    /// `data` must be a `QJFacility`.
    explicit QJFacilityNode(QJData* data);

    [[nodiscard]] QJFacility* getFacilityData() const { return &facility_; }

    void setTheme(QJTheme* theme) override;
    void setSelectedTheme(QJTheme* theme) override;
    /// Null, a theme of another kind and one that names no picture change nothing.
    void applyTheme(const QJTheme* theme);

    using QJCaptionNode::apply;
    using QJCaptionNode::updateRenderMatrix;
    /// The icon as the camera sees it now, in the layer's frame; empty until the icon has been drawn.
    const BoundingBox& getBoundingBox() override;
    void apply(QJTriangleFunctor* functor) override;
    /// Also tests the view's level against the facility's, unless one of those is negative.
    void updateRenderMatrix(const Matrixf& parentMatrix) override;
    /// Takes a `QJBillboardPass`.
    void drawNodes(char pass) override;

protected:
    void onChildAdded(QJNode& child) override;
    void onChildRemoved(QJNode& child) override;

private:
    explicit QJFacilityNode(QJFacility& facility);

    void updatePointRange();

    QJFacility& facility_;
};
