#pragma once

#include <vector>

#include "features/billboards/QJBillboardLayer.h"
#include "features/labels/QJLabelNode.h"
#include "scene/layers/QJCoverLayer.h"

/// In which order labels claim the screen. Any other value leaves their covered flags as they are.
enum class QJLabelCoverMode : int {
    /// The higher a label's minimum level, the earlier.
    kMinLevelFirst = 0,
    kDataOrderFirst = 1,
};

struct QJMinLevelLabelNode {
    QJLabelNode* node;
    int minLevel;
};

[[nodiscard]] inline bool QJNodeSortMinLevel(const QJMinLevelLabelNode& a, const QJMinLevelLabelNode& b) {
    return a.minLevel > b.minLevel;
}

/// The labels of a floor.
class QJLabelLayer : public QJBillboardLayer, public QJCoverLayer {
public:
    explicit QJLabelLayer(QJData* data) : QJBillboardLayer(data, QJ_NODE_LABEL_LAYER) {}

    void setLabelField(QJLabelField field);
    void setFontSize(float size);
    void setQJLabelCoverMode(QJLabelCoverMode mode) { coverMode_ = mode; }

    /// Hides the labels that do not show at the view's level. The others are the candidates of the cover test.
    void cullInvisibleNode();
    /// Culls by level, and tests the candidates in the order of the cover mode.
    void updateNodesCoverStatus(std::vector<QJNode*>& accepted, int& count) override;
    /// These two test the candidates of the last cull.
    void updateNodesCoverStatusDataOrderFirst(std::vector<QJNode*>& accepted, int& count);
    void updateNodesCoverStatusMinLevelFirst(std::vector<QJNode*>& accepted, int& count);

protected:
    void onChildRemoved(QJNode& /*child*/) override { candidates_.clear(); }

private:
    QJLabelCoverMode coverMode_ = QJLabelCoverMode::kDataOrderFirst;
    std::vector<QJMinLevelLabelNode> candidates_;
};
