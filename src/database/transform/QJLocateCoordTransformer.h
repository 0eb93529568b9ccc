#pragma once

#include <string>

#include "database/transform/CoordFrame.h"

/// Maps the rectangle of a positioning system onto a parallelogram of the map. Results mean nothing until both
/// frames are set, and are not finite when either is degenerate.
class QJLocateCoordTransformer {
public:
    explicit QJLocateCoordTransformer(std::string name);

    [[nodiscard]] const std::string& name() const { return name_; }

    /// The rectangle, in the positioning system's units.
    void setLocateCoordinate(const Vec2d& origin, const Vec2d& size);
    /// The map points of the rectangle's origin, of its x end and of its y end.
    void setQuojinCoordinate(const Vec2d& p0, const Vec2d& p1, const Vec2d& p2);

    [[nodiscard]] Vec2d transform(const Vec2d& point) const;

private:
    std::string name_;
    Vec2d locateOrigin_;
    Vec2d locateSize_;
    CoordFrame mapFrame_;
};
