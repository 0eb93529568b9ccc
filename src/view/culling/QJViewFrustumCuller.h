#pragma once

class QJNode;
class QJView;

/// Decides, while a view's matrices are pushed down its tree, which nodes need not be drawn.
class QJViewFrustumCuller {
public:
    virtual ~QJViewFrustumCuller() = default;

    [[nodiscard]] virtual bool canCull(QJView* view, QJNode* node) const = 0;
};

/// Culls the visible models whose box lies outside the frustum, and no other kind of node.
class QJDefaultViewFrustumCuller : public QJViewFrustumCuller {
public:
    [[nodiscard]] bool canCull(QJView* view, QJNode* node) const override;
};
