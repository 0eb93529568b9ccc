/*
 * Fits a box by taking the eigenvectors of the points' covariance as axes and measuring the
 * points' range along each. `generateOBB` drives this: mean, covariance, Jacobi elimination,
 * sorting by spread, then projection. The rows of `axes_` are unit vectors, so queries turn a
 * point into box coordinates with one dot product per axis. Negative half extents mark an empty
 * box, and merging boxes refits to their corners.
 */
#include "foundation/geometry/OBB.h"

#include <array>
#include <limits>

namespace {

constexpr int kAxisCount = 3;
constexpr float kJacobiTolerance = 1e-5f;
/// Finite input settles within a few sweeps; NaN and overflow never do.
constexpr int kMaxJacobiSweeps = 50;
// Cosine and sine of 45 degrees, the turn that suits equal diagonal entries.
constexpr float kSqrtHalf = 0.70710677f;

/// Mixes two coordinates so that their entry of a symmetric matrix vanishes. It mirrors as it turns.
struct JacobiRotation {
    JacobiRotation(float diagonalDifference, float offDiagonal) {
        if (std::abs(diagonalDifference) <= kJacobiTolerance) return;
        // The tangent of twice the angle is 2 * offDiagonal / diagonalDifference. For a difference
        // of 3 and an entry of 2, t = 4 and r = 5, so the cosine is 0.894 and the sine 0.447.
        // Taking the magnitude of the difference keeps the cosine at 0.707 or more, up to
        // rounding, so dividing by it is sound.
        const float t = diagonalDifference > 0 ? 2 * offDiagonal : -2 * offDiagonal;
        const float r = std::sqrt(diagonalDifference * diagonalDifference + t * t);
        cosine = std::sqrt((1 + std::abs(diagonalDifference) / r) / 2);
        sine = t / (2 * r * cosine);
    }

    template <class Value>
    void apply(Value& p, Value& q) const {
        // Held back, because `q` still needs the old `p`.
        const Value mixed = p * cosine + q * sine;
        q = p * sine - q * cosine;
        p = mixed;
    }

    float cosine = kSqrtHalf;
    float sine = kSqrtHalf;
};

void eliminateEntry(Matrixf& matrix, int p, int q, Vec3f* vectors) {
    if (std::abs(matrix(q, p)) < kJacobiTolerance) {
        matrix(q, p) = matrix(p, q) = 0;
        return;
    }
    const JacobiRotation rotation(matrix(p, p) - matrix(q, q), matrix(q, p));
    // Rows first, then columns: together they multiply the matrix from both sides and keep it
    // symmetric. The vectors are mixed the same way, so `vectors[p]` goes on matching diagonal
    // entry p.
    for (int k = 0; k < kAxisCount; ++k) rotation.apply(matrix(p, k), matrix(q, k));
    for (int k = 0; k < kAxisCount; ++k) rotation.apply(matrix(k, p), matrix(k, q));
    rotation.apply(vectors[p], vectors[q]);
}

/// Orthonormal, from the direction of largest spread to that of least.
std::array<Vec3f, kAxisCount> principalAxes(const Matrixf& covariance) {
    Vec3f spreads;
    std::array<Vec3f, kAxisCount> axes;
    OBB::calcEspecialValues(covariance, spreads, axes.data());

    // Not std::sort, since the spreads may be NaN.
    for (const int i : {0, 1, 0}) {
        if (spreads[i] < spreads[i + 1]) {
            std::swap(spreads[i], spreads[i + 1]);
            std::swap(axes[i], axes[i + 1]);
        }
    }
    // The swaps can leave a left-handed set; rebuilding the third axis as a cross product makes it
    // right-handed again.
    OBB::grahmSchmidt(axes[0], axes[1], axes[2]);
    return axes;
}

}  // namespace

OBB OBB::create(const Vec3f* points, unsigned int count) {
    OBB box;
    generateOBB(points, count, box);
    return box;
}

bool OBB::valid() const {
    return halfExtents_.x() > 0 && halfExtents_.y() > 0 && halfExtents_.z() > 0;
}

bool OBB::empty() const {
    // A flat box has a half extent of 0 and is not empty, so it still takes part in `expandBy`.
    return halfExtents_.x() < 0 || halfExtents_.y() < 0 || halfExtents_.z() < 0;
}

Vec3f OBB::axis(int index) const {
    return {axes_(index, 0), axes_(index, 1), axes_(index, 2)};
}

void OBB::axis(Vec3f& axis0, Vec3f& axis1, Vec3f& axis2) const {
    axis0 = axis(0);
    axis1 = axis(1);
    axis2 = axis(2);
}

Vec3f OBB::cornerPoint(int index) const {
    if (index < 0 || index >= kCornerCount) index = 0;
    Vec3f corner = centre_;
    for (int k = 0; k < kAxisCount; ++k) {
        // Axis 0 reads the highest bit: index 5, binary 101, is plus on axis 0, minus on axis 1
        // and plus on axis 2.
        const bool plusSide = (index >> (kAxisCount - 1 - k) & 1) != 0;
        corner += axis(k) * (plusSide ? halfExtents_[k] : -halfExtents_[k]);
    }
    return corner;
}

void OBB::cornerPoints(std::vector<Vec3f>& out) const {
    for (int i = 0; i < kCornerCount; ++i) out.push_back(cornerPoint(i));
}

void OBB::facePlanes(std::vector<Plane>& out) const {
    for (int k = 0; k < kAxisCount; ++k) {
        for (const float offset : {-halfExtents_[k], halfExtents_[k]}) {
            const Vec3f point = centre_ + axis(k) * offset;
            out.push_back({point, unitVector(point - centre_)});
        }
    }
}

bool OBB::contain(const Vec3f& point) const {
    // The product of two vectors is their dot product, here the distance from the centre along the
    // axis. Negative half extents fail the test, so an empty box contains nothing.
    const auto within = [&](int k) { return std::abs((centre_ - point) * axis(k)) <= halfExtents_[k]; };
    return within(0) && within(1) && within(2);
}

bool OBB::intersectLine(const Ray& ray, float& tmin, float& tmax) const {
    const auto inBoxFrame = [this](const Vec3f& v) { return Vec3f(v * axis(0), v * axis(1), v * axis(2)); };
    const Vec3f origin = inBoxFrame(ray.origin - centre_);
    // Normalised so that the parameters are distances, whatever the length of `ray.direction`.
    const Vec3f direction = unitVector(inBoxFrame(ray.direction));

    for (int k = 0; k < kAxisCount; ++k) {
        // Parallel to this pair of faces: the line lies between them throughout or misses the box,
        // and there is nothing to divide by.
        if (direction[k] == 0) {
            if (std::abs(origin[k]) > halfExtents_[k]) return false;
            continue;
        }
        const float t1 = (1 / direction[k]) * (-halfExtents_[k] - origin[k]);
        const float t2 = (1 / direction[k]) * (halfExtents_[k] - origin[k]);
        // The sign of the direction decides which face comes first, hence the min and max. From -5
        // towards +1 with a half extent of 2, the faces are at 3 and 7. Both limits are also
        // inputs, so the caller has to set them, and a miss can leave them partly narrowed.
        tmin = std::max(tmin, std::min(t1, t2));
        tmax = std::min(tmax, std::max(t1, t2));
        if (tmax < tmin) return false;
    }
    return tmax >= tmin;
}

void OBB::expandBy(const OBB* boxes, int count) {
    // Collected before this box is overwritten, so it may itself be among `boxes`. If all of them
    // are empty, no corners are gathered and this box becomes empty too.
    std::vector<Vec3f> corners;
    for (int i = 0; i < count; ++i) {
        if (!boxes[i].empty()) boxes[i].cornerPoints(corners);
    }
    *this = create(corners.data(), static_cast<unsigned int>(corners.size()));
}

void OBB::expandBy(const OBB& other) {
    const std::array<OBB, 2> both{other, *this};
    expandBy(both.data(), both.size());
}

void OBB::generateOBB(const Vec3f* points, unsigned int count, OBB& box) {
    if (!points || count == 0) return;

    Vec3f mean;
    for (unsigned int i = 0; i < count; ++i) mean += points[i];
    mean /= static_cast<float>(count);

    Matrixf covariance;
    calcCovarianceMatrix(covariance, points, count, mean);
    const std::array<Vec3f, kAxisCount> axes = principalAxes(covariance);

    // The mean is just the reference for projecting; the loop moves the centre to the middle of
    // each range. Projections from -1 to 3 shift it by 1 and give a half extent of 2.
    box.centre_ = mean;
    for (int k = 0; k < kAxisCount; ++k) {
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        for (unsigned int i = 0; i < count; ++i) {
            const float along = (points[i] - mean) * axes[k];
            low = std::min(low, along);
            high = std::max(high, along);
        }
        box.centre_ += axes[k] * ((low + high) / 2);
        box.halfExtents_[k] = (high - low) / 2;
        for (int column = 0; column < kAxisCount; ++column) box.axes_(k, column) = axes[k][column];
    }
}

void OBB::calcCovarianceMatrix(Matrixf& matrix, const Vec3f* points, unsigned int count, const Vec3f& mean) {
    if (count == 0) return;
    for (int row = 0; row < kAxisCount; ++row) {
        // Six sums fill all nine entries, because the matrix is symmetric.
        for (int column = 0; column <= row; ++column) {
            float sum = 0;
            for (unsigned int i = 0; i < count; ++i) {
                sum += (points[i][row] - mean[row]) * (points[i][column] - mean[column]);
            }
            matrix(row, column) = matrix(column, row) = sum / static_cast<float>(count);
        }
    }
}

void OBB::calcEspecialValues(Matrixf matrix, Vec3f& values, Vec3f* vectors) {
    // Starting from the coordinate axes, the vectors collect each rotation applied to the matrix,
    // which is a by-value working copy.
    vectors[0] = kAxisX;
    vectors[1] = kAxisY;
    vectors[2] = kAxisZ;

    float previousSum = 0;
    for (int sweep = 0; sweep < kMaxJacobiSweeps; ++sweep) {
        eliminateEntry(matrix, 0, 1, vectors);
        eliminateEntry(matrix, 0, 2, vectors);
        eliminateEntry(matrix, 1, 2, vectors);

        values.set(matrix(0, 0), matrix(1, 1), matrix(2, 2));
        // Rotations keep the sum of all squared entries, so the diagonal's share grows as the
        // others vanish and levels off when they are gone. Testing for a tiny sum first avoids
        // dividing by 0, as when all points coincide.
        const float sum = values.length2();
        if (sum < kJacobiTolerance || std::abs(1 - previousSum / sum) < kJacobiTolerance) break;
        previousSum = sum;
    }

    // Each rotation also mirrors, so the set may end up left-handed; a negated eigenvector is
    // still an eigenvector.
    if ((vectors[0] ^ vectors[1]) * vectors[2] < 0) vectors[2] = -vectors[2];
}

void OBB::grahmSchmidt(Vec3f& a, Vec3f& b, Vec3f& c) {
    a = unitVector(a);
    // Needs `a` at unit length already, or the part of `b` along `a` would be removed in the wrong
    // amount. The incoming `c` is not used.
    b = unitVector(b - a * (b * a));
    c = unitVector(a ^ b);
}
