#pragma once

#include <array>
#include <vector>

#include "database/transform/CoordFrame.h"

/// Maps between two frames of three points each. Exact when the axes of the frame mapped from are perpendicular.
class QJCoordTransformer {
public:
    using Point = std::array<double, 2>;

    virtual ~QJCoordTransformer() = default;

    /// Each list is an origin and the ends of two axes. Lists of any other size change nothing.
    void init(const std::vector<Point>& source, const std::vector<Point>& destination);

    /// From the source frame to the destination frame.
    [[nodiscard]] Point transform(const Point& point) const;
    /// From the destination frame to the source frame.
    [[nodiscard]] Point retransform(const Point& point) const;

    [[nodiscard]] static double _calcLength(const Point& vector);

private:
    CoordFrame source_;
    CoordFrame destination_;
};
