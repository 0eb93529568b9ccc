#include "features/lines/LineMesh.h"

#include <cfloat>
#include <numeric>

#include "foundation/geometry/Planar.h"

namespace {

using Points = std::vector<Vec3f>;

constexpr size_t kMaxVertices = 1 << 16;
constexpr size_t kStripVertices = 2;
constexpr size_t kTubeSides = 10;
/// The last vertex of a ring repeats the first, so that u runs around the tube without a jump.
constexpr size_t kRingVertices = kTubeSides + 1;
constexpr auto kTubeSideAngle = static_cast<float>(2 * kPi / kTubeSides);
constexpr float kImagesAroundTube = 2;
/// A direction that rises or falls more than this is not level.
constexpr float kLevelTolerance = 0.0005f;
/// How far rounding may scatter the copies of a point, relative to its distance from the origin.
constexpr float kRoundingNoise = 4 * FLT_EPSILON;

/// The unit vector from `from` to `to`; zero if only rounding tells them apart, as at a corner smoothed with radius 0.
Vec3f directionOf(const Vec3f& from, const Vec3f& to) {
    const Vec3f step = to - from;
    return step.length() > kRoundingNoise * from.length() ? unitVector(step) : Vec3f();
}

/// Of the segment that leaves point `i`; at the last point, of the one that arrives.
Vec3f directionFrom(const Points& points, size_t i) {
    const size_t start = std::min(i, points.size() - 2);
    return directionOf(points[start], points[start + 1]);
}

/// From the neighbour before point `i` to the one after it. An end stands in for the neighbour that it lacks.
Vec3f directionThrough(const Points& points, size_t i) {
    return directionOf(points[i > 0 ? i - 1 : 0], points[std::min(i + 1, points.size() - 1)]);
}

/// The normal of the plane in which the line spreads.
const Vec3f& axisOf(const LineShape& shape) {
    return shape.isCrossLine ? kAxisY : kAxisZ;
}

/// A mesh without vertices so far, whose v grows by `repeats` over each `length`.
LineMesh startMesh(const Points& points, QJLineMode mode, float repeats, float length) {
    LineMesh mesh;
    mesh.mode = mode;
    // A line of no width, or in a view without a viewport, has no scale.
    if (const float vPerUnit = repeats / length; std::isfinite(vPerUnit)) mesh.vPerUnit = vPerUnit;
    mesh.pointVs.resize(points.size());
    for (size_t i = 1; i < points.size(); ++i) {
        mesh.pointVs[i] = mesh.pointVs[i - 1] + (points[i] - points[i - 1]).length() * mesh.vPerUnit;
    }
    return mesh;
}

LineMesh startDashedMesh(const Points& points, const LineShape& shape) {
    return startMesh(points, shape.mode, 1, shape.dashPeriod);
}

LineMesh startImageMesh(const Points& points, const LineShape& shape) {
    return startMesh(points, shape.mode, shape.imageAspect, shape.width);
}

void addVertex(LineMesh& mesh, size_t point, const Vec3f& position, float u) {
    mesh.vertices.push_back(position);
    mesh.textureCoords.emplace_back(u, mesh.pointVs[point]);
}

void indexInOrder(LineMesh& mesh) {
    mesh.indices.resize(mesh.vertices.size());
    std::iota(mesh.indices.begin(), mesh.indices.end(), uint16_t{0});
}

LineMesh buildPixelLine(const Points& points, const LineShape& shape) {
    LineMesh mesh = startDashedMesh(points, shape);
    for (size_t i = 0; i < points.size(); ++i) addVertex(mesh, i, points[i], 0);
    indexInOrder(mesh);
    return mesh;
}

/// Has the right vertex of each point first, unlike the mitred strips.
LineMesh buildPlainStrip(const Points& points, const LineShape& shape) {
    LineMesh mesh = startDashedMesh(points, shape);
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3f d = directionThrough(points, i);
        const Vec3f right = shape.isCrossLine ? Vec3f(-d.z(), d.y(), d.x()) : Vec3f(d.y(), -d.x(), d.z());
        addVertex(mesh, i, points[i] + right * (shape.width / 2), 0);
        addVertex(mesh, i, points[i] - right * (shape.width / 2), 0);
    }
    indexInOrder(mesh);
    return mesh;
}

/// The two edges of a strip around an inner point of its line.
class Mitre {
public:
    /// `axis` is the strip's normal, as long as half its width.
    Mitre(const Points& points, size_t i, const Vec3f& axis)
        : before_(points[i - 1]),
          corner_(points[i]),
          after_(points[i + 1]),
          incoming_(directionOf(before_, corner_)),
          outgoing_(directionOf(corner_, after_)),
          leftIn_(axis ^ incoming_),
          leftOut_(axis ^ outgoing_),
          reach_(diagonal()) {}

    [[nodiscard]] Vec3f left() const { return join(leftIn_, leftOut_); }
    [[nodiscard]] Vec3f right() const { return join(-leftIn_, -leftOut_); }

private:
    /// Of the box around both segments' rectangles. It limits the spike of a sharp corner.
    [[nodiscard]] float diagonal() const {
        BoundingBox box;
        for (const float side : {1.0f, -1.0f}) {
            for (const Vec3f& point : {before_, corner_}) box.expandBy(point + leftIn_ * side);
            for (const Vec3f& point : {corner_, after_}) box.expandBy(point + leftOut_ * side);
        }
        return (box._max - box._min).length();
    }

    /// Where the edges at these offsets meet, seen from above; the end of the incoming edge if they do not.
    [[nodiscard]] Vec3f join(const Vec3f& offsetIn, const Vec3f& offsetOut) const {
        const auto flat = [](const Vec3f& v) { return Vec2d(v.x(), v.y()); };
        const Vec2d from = flat(before_) + flat(offsetIn);
        const Vec2d to = flat(after_) + flat(offsetOut);
        const Vec2d alongIn = flat(incoming_) * reach_;
        const Vec2d alongOut = flat(outgoing_) * reach_;
        Vec2d crossing;
        if (!calcCrossPoint(from - alongIn, from + alongIn, to + alongOut, to - alongOut, crossing)) {
            return corner_ + offsetIn;
        }
        return Vec3d(crossing, before_.z());
    }

    Vec3f before_, corner_, after_;
    Vec3f incoming_, outgoing_;
    Vec3f leftIn_, leftOut_;
    float reach_;
};

struct StripProfile {
    /// The strip's normal, as long as half its width.
    Vec3f axis;
    /// How far u goes below 0 on the left and above 1 on the right.
    float rim = 0;
    bool isMitred = true;
};

void addImageStrip(LineMesh& mesh, const Points& points, const StripProfile& profile) {
    for (size_t i = 0; i < points.size(); ++i) {
        const auto addPair = [&](const Vec3f& left, const Vec3f& right) {
            addVertex(mesh, i, left, -profile.rim);
            addVertex(mesh, i, right, 1 + profile.rim);
        };
        if (profile.isMitred && i > 0 && i + 1 < points.size()) {
            const Mitre mitre(points, i, profile.axis);
            addPair(mitre.left(), mitre.right());
        } else {
            const Vec3f left = profile.axis ^ directionThrough(points, i);
            addPair(points[i] + left, points[i] - left);
        }
    }
    indexInOrder(mesh);
}

LineMesh buildRepeatTextureStrip(const Points& points, const LineShape& shape) {
    LineMesh mesh = startImageMesh(points, shape);
    addImageStrip(mesh, points, {axisOf(shape) * (shape.width / 2)});
    return mesh;
}

LineMesh buildOuterColorStrip(const Points& points, const LineShape& shape) {
    const float width = shape.keepScaleFactor * shape.width;
    const float rim = (1 - shape.innerRatio) / shape.innerRatio / 2;
    LineMesh mesh = startMesh(points, shape.mode, 1, width * shape.innerRatio / shape.textureLengthRatio);
    addImageStrip(mesh, points, {axisOf(shape) * (width / 2), rim, !shape.isCrossLine});
    return mesh;
}

/// The two vectors that span the rings of a tube, carried along it so that it does not twist.
struct TubeFrame {
    /// Stays as it is where the new frame would be zero, from which none of the following ones could recover.
    void turnTo(const Vec3f& direction) {
        const Vec3f reference = std::abs(direction.z()) > kLevelTolerance ? Vec3f(up.x(), 1, 0) : up;
        const Vec3f newSide = direction ^ reference;
        if (newSide.length2() == 0) return;
        side = newSide;
        up = side ^ direction;
    }

    Vec3f side;
    Vec3f up;
};

/// The frame of the first segment that gives one.
TubeFrame firstTubeFrame(const Points& points, const Vec3f& up) {
    TubeFrame frame{{}, up};
    for (size_t i = 0; i < points.size() && frame.side.length2() == 0; ++i) frame.turnTo(directionFrom(points, i));
    return frame;
}

void indexTube(LineMesh& mesh) {
    for (size_t ring = 0; ring + kRingVertices < mesh.vertices.size(); ring += kRingVertices) {
        for (size_t here = ring; here < ring + kTubeSides; ++here) {
            const size_t ahead = here + kRingVertices;
            for (const size_t index : {here, ahead, ahead + 1, here, ahead + 1, here + 1}) {
                mesh.indices.push_back(static_cast<uint16_t>(index));
            }
        }
    }
}

/// u grows by `uAround` on the way around each ring.
void addTube(LineMesh& mesh, const Points& points, float radius, const Vec3f& up, float uAround) {
    TubeFrame frame = firstTubeFrame(points, up);
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) frame.turnTo(directionFrom(points, i));
        for (size_t j = 0; j < kRingVertices; ++j) {
            const float angle = static_cast<float>(j) * kTubeSideAngle;
            const Vec3f outward = frame.side * std::cos(angle) + frame.up * std::sin(angle);
            addVertex(mesh, i, points[i] + outward * radius, uAround * static_cast<float>(j) / kTubeSides);
        }
    }
    indexTube(mesh);
}

LineMesh buildPlainTube(const Points& points, const LineShape& shape) {
    LineMesh mesh = startDashedMesh(points, shape);
    addTube(mesh, points, shape.width / 2, kAxisZ, 0);
    return mesh;
}

LineMesh buildRepeatTextureTube(const Points& points, const LineShape& shape) {
    LineMesh mesh = startImageMesh(points, shape);
    addTube(mesh, points, shape.width / 2, axisOf(shape), kImagesAroundTube);
    return mesh;
}

LineMesh buildStrip(const Points& points, const LineShape& shape) {
    if (shape.type == QJLineType::kOuterColor) return buildOuterColorStrip(points, shape);
    if (shape.type == QJLineType::kImage) return buildRepeatTextureStrip(points, shape);
    return isDashPattern(shape.type) ? buildPlainStrip(points, shape) : LineMesh();
}

}  // namespace

size_t maxLinePoints(QJLineMode mode) {
    if (mode == QJLineMode::kTube) return kMaxVertices / kRingVertices;
    return mode == QJLineMode::kStrip ? kMaxVertices / kStripVertices : kMaxVertices;
}

LineMesh buildLineMesh(const Points& points, const LineShape& shape) {
    if (points.size() < 2) return {};
    switch (shape.mode) {
        case QJLineMode::kPixel:
            return buildPixelLine(points, shape);
        case QJLineMode::kStrip:
            return buildStrip(points, shape);
        case QJLineMode::kTube:
            return shape.type == QJLineType::kImage ? buildRepeatTextureTube(points, shape)
                                                    : buildPlainTube(points, shape);
    }
    return {};
}
