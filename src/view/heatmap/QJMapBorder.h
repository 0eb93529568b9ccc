#pragma once

#include <vector>

#include "foundation/Math.h"

class QJNode;

/// A polygon that limits a heat map, in the scene units of its floor.
class QJMapBorder {
public:
    virtual ~QJMapBorder() = default;

    /// Looks at x and y only.
    [[nodiscard]] virtual bool contain(const Vec3f& point) const = 0;

    [[nodiscard]] bool isValid() const { return valid_; }
    /// The outline's box, computed at first use.
    [[nodiscard]] const BoundingBox& getBoundingBox() const;
    /// Grows the box over the outline.
    void calcBoundingBox() const;

protected:
    std::vector<Vec3f> outline_;
    std::vector<std::vector<Vec3f>> holes_;
    bool valid_ = true;

private:
    mutable BoundingBox boundingBox_;
};

/// A copy of a plane node's rings. Any other node gives a border that is not valid and contains nothing.
class QJNodeBorder : public QJMapBorder {
public:
    /// Reads the node only here, so the border may outlive it.
    explicit QJNodeBorder(QJNode* node);

    [[nodiscard]] bool isNodeSupport() const { return node_ != nullptr; }
    [[nodiscard]] bool contain(const Vec3f& point) const override;

private:
    void init();

    QJNode* node_;
};
