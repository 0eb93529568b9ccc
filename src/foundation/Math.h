#pragma once

// The engine's one door to OpenSceneGraph, of which it uses the math types only.
//
// Matrices act on row vectors: write `point * matrix`, and in `a * b` the factor `a` applies first.

#include <algorithm>
#include <cmath>

#include <osg/BoundingBox>
#include <osg/Matrixd>
#include <osg/Matrixf>
#include <osg/Quat>
#include <osg/Vec2d>
#include <osg/Vec2f>
#include <osg/Vec3d>
#include <osg/Vec3f>
#include <osg/Vec4d>
#include <osg/Vec4f>

using osg::BoundingBoxImpl;
using osg::Matrixd;
using osg::Matrixf;
using osg::Quat;
using osg::Vec2d;
using osg::Vec2f;
using osg::Vec3d;
using osg::Vec3f;
using osg::Vec4d;
using osg::Vec4f;

using BoundingBox = BoundingBoxImpl<Vec3f>;

inline constexpr double kPi = 3.14159265358979323846;

inline const Vec3f kAxisX(1.0f, 0.0f, 0.0f);
inline const Vec3f kAxisY(0.0f, 1.0f, 0.0f);
inline const Vec3f kAxisZ(0.0f, 0.0f, 1.0f);

/// Scene coordinates are map coordinates, less the scene origin, times this.
inline constexpr int kSceneUnitsPerMapUnit = 1000;

constexpr double toRadians(double degrees) {
    return degrees * kPi / 180.0;
}

constexpr double toDegrees(double radians) {
    return radians * 180.0 / kPi;
}

/// Whether no component of the vector is infinite or NaN.
template <class Vector>
[[nodiscard]] bool isFinite(const Vector& vector) {
    for (int i = 0; i < Vector::num_components; ++i) {
        if (!std::isfinite(vector[i])) return false;
    }
    return true;
}

/// The vector divided by its length; a zero vector stays zero. Unlike `normalize`, which multiplies by the reciprocal,
/// this gives exactly 1 along an axis.
template <class Vector>
[[nodiscard]] Vector unitVector(const Vector& vector) {
    const auto length = vector.length();
    return length > 0 ? vector / length : vector;
}

/// The arc cosine of a value that rounding may have pushed just past 1 or -1. NaN stays NaN.
template <class Real>
[[nodiscard]] Real clampedAcos(Real cosine) {
    return std::acos(std::clamp<Real>(cosine, -1, 1));
}
