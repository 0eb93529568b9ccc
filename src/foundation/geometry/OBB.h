#pragma once

#include <vector>

#include "foundation/Math.h"

/// An oriented bounding box, fitted to points along their principal axes. A new one is empty.
class OBB {
public:
    struct Ray {
        Vec3f origin;
        Vec3f direction;
    };

    struct Plane {
        Vec3f point;
        Vec3f normal;
    };

    static constexpr int kCornerCount = 8;

    [[nodiscard]] static OBB create(const Vec3f* points, unsigned int count);

    void setNull() { *this = OBB(); }

    /// Whether the box has a volume: neither an empty nor a flat box is valid.
    [[nodiscard]] bool valid() const;

    [[nodiscard]] const Vec3f& centre() const { return centre_; }
    /// Half the length along each axis; -1 when empty.
    [[nodiscard]] const Vec3f& halfExtents() const { return halfExtents_; }
    /// The right-handed unit axes, from the direction of largest spread to that of least.
    void axis(Vec3f& axis0, Vec3f& axis1, Vec3f& axis2) const;

    /// Bits 2, 1 and 0 of `index` choose the plus side of axes 0, 1 and 2. An index out of range gives corner 0.
    [[nodiscard]] Vec3f cornerPoint(int index) const;
    /// Appends all corners.
    void cornerPoints(std::vector<Vec3f>& out) const;
    /// Appends the faces with their outward normals: the minus and then the plus side of each axis.
    void facePlanes(std::vector<Plane>& out) const;

    /// The surface counts, as far as rounding lets it.
    [[nodiscard]] bool contain(const Vec3f& point) const;

    /// Narrows `tmin`..`tmax`, distances along the ray's line, to the stretch inside the box; false if none is left.
    bool intersectLine(const Ray& ray, float& tmin, float& tmax) const;

    /// Replaces this box with one fitted to the corners of those `boxes` that are not empty.
    void expandBy(const OBB* boxes, int count);
    /// Refits this box to hold `other` too.
    void expandBy(const OBB& other);

    /// Fits `box` to the points; without any, leaves it as it is.
    static void generateOBB(const Vec3f* points, unsigned int count, OBB& box);
    /// Writes the upper left 3 x 3 of `matrix`.
    static void calcCovarianceMatrix(Matrixf& matrix, const Vec3f* points, unsigned int count, const Vec3f& mean);
    /// The eigenvalues of the symmetric upper left 3 x 3 of `matrix`, and their three right-handed unit `vectors`.
    static void calcEspecialValues(Matrixf matrix, Vec3f& values, Vec3f* vectors);
    /// Makes `a` and `b` orthonormal, keeping the direction of `a`, and sets `c` to their cross product.
    static void grahmSchmidt(Vec3f& a, Vec3f& b, Vec3f& c);

private:
    [[nodiscard]] bool empty() const;
    [[nodiscard]] Vec3f axis(int index) const;

    Vec3f centre_;
    Vec3f halfExtents_{-1, -1, -1};
    Matrixf axes_;  ///< In its first three rows.
};
