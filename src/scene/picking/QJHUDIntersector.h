#pragma once

#include <cstdint>
#include <vector>

#include "foundation/Math.h"
#include "scene/QJNodeVisitor.h"

/// The one kind of screen overlay that can be picked.
inline constexpr int kPickCompass = 0x1;

[[nodiscard]] uint64_t convertHUDIntersectorTypeToNodeType(uint64_t flags);

/// Collects the visible overlay nodes whose box, which is in screen points, contains a point.
class QJHUDIntersector : public QJNodeVisitor {
public:
    QJHUDIntersector(const Vec2f& point, uint64_t flags);

    bool support(QJNode* node) override;
    void accept(QJNode* node) override;

    /// Tests a node whatever its type.
    void intersect(QJNode* node);

    /// The nodes that were hit, in visiting order.
    std::vector<QJNode*> result;

private:
    Vec2f point_;
    uint64_t nodeType_;
};
