#pragma once

#include <cstdint>
#include <vector>

#include "features/lines/LineStyle.h"
#include "foundation/Math.h"

/// What a line's mesh depends on, besides its points. Lengths are in scene units.
struct LineShape {
    QJLineMode mode = QJLineMode::kPixel;
    QJLineType type = QJLineType::kSolid;
    float width = 1;
    /// A cross line joins two floors, so it spreads in an upright plane instead of the map's.
    bool isCrossLine = false;
    /// The length of one repeat of a dash pattern.
    float dashPeriod = 1;
    /// The width of the line's picture divided by its height.
    float imageAspect = 1;

    // For outer-colour strips only

    /// What the width is multiplied by, so that it stays the same on screen.
    float keepScaleFactor = 1;
    /// The share of the width that lies between the rims.
    float innerRatio = 0.8f;
    /// How many pictures go on a length that equals the width between the rims.
    float textureLengthRatio = 1;

    [[nodiscard]] bool keepsScreenWidth() const {
        return mode == QJLineMode::kStrip && type == QJLineType::kOuterColor;
    }
};

/// The geometry of a line. The texture coordinate u runs across it, and v along it from 0.
struct LineMesh {
    /// Tells what the indices make: a line strip, a triangle strip or, for a tube, triangles.
    QJLineMode mode = QJLineMode::kPixel;
    std::vector<Vec3f> vertices;
    /// One for each vertex.
    std::vector<Vec2f> textureCoords;
    std::vector<uint16_t> indices;
    /// How much v grows with each scene unit of length.
    float vPerUnit = 0;
    /// For each point of the line, the v that all its vertices share.
    std::vector<float> pointVs;
};

/// The most points whose vertices 16-bit indices can reach.
[[nodiscard]] size_t maxLinePoints(QJLineMode mode);

/// Takes at most `maxLinePoints`. The mesh is empty for fewer than two points, an unknown mode, and a strip of an
/// unknown type.
[[nodiscard]] LineMesh buildLineMesh(const std::vector<Vec3f>& points, const LineShape& shape);
