#pragma once

#include "features/labels/QJCaptionNode.h"

class QJPolygonLabel;

/// A text that lies flat along an area, sized in map units. It neither covers nor is covered, and shows at every level.
class QJPolygonLabelNode : public QJCaptionNode {
public:
    /// `data` must be a `QJPolygonLabel`.
    explicit QJPolygonLabelNode(QJData* data);

    [[nodiscard]] QJPolygonLabel* getPolygonLabelData() const { return &label_; }

    /// Takes a `QJBillboardPass`.
    void drawNodes(char pass) override;

protected:
    void onChildAdded(QJNode& child) override;
    void onChildRemoved(QJNode& child) override;

private:
    explicit QJPolygonLabelNode(QJPolygonLabel& label);

    QJPolygonLabel& label_;
};
