#pragma once

#include <array>
#include <string>

#include "database/transform/CoordFrame.h"

enum QJPixelCoordTransformMode : int {
    QJ_PIXEL_TRANSFORM_NORMAL = 0,   ///< Through three point pairs.
    QJ_PIXEL_TRANSFORM_VIRELLE = 1,  ///< Offsets from the first map point, y pointing the other way.
};

/// Maps a positioning system's pixels on one floor to map coordinates. Fill the fields, then call `init`.
class QJPixelCoordTransformPara {
public:
    /// An origin and the ends of two axes. The fourth point is only stored.
    using Points = std::array<Vec2d, 4>;

    virtual ~QJPixelCoordTransformPara() = default;

    void init();

    /// Each converts `point` in place, and is false when the result is NaN. An unknown mode is false and does nothing.
    bool transform(Vec2d& point, QJPixelCoordTransformMode mode) const;
    /// Exact when the pixel axes are perpendicular.
    bool transformNormal(Vec2d& point) const;
    bool transformVirelle(Vec2d& point) const;

    std::string name;  ///< The positioning system's name of the floor.
    Points pixelPoints;
    int gid = 0;
    Points mapPoints;

private:
    Vec2d scales_;
    CoordFrame pixelFrame_;
    CoordFrame mapFrame_;
};
