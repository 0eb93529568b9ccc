#pragma once

#include <optional>
#include <vector>

#include <jni.h>

#include "foundation/Math.h"
#include "jni/support/JavaList.h"
#include "jni/support/JavaObject.h"

inline constexpr char kMapCoordClass[] = "com/quojin/android/map/geometry/QJMapCoord";

/// x, y and z of a QJMapCoord; nothing for null.
[[nodiscard]] std::optional<Vec3d> readMapCoord(const JavaObject& coord);

/// x and y of a QJMapCoord; nothing for null.
[[nodiscard]] std::optional<Vec2d> readMapPoint(const JavaObject& coord);

/// x and y of every QJMapCoord in the list.
[[nodiscard]] std::vector<Vec2d> readMapPoints(const JavaList& coords);

[[nodiscard]] JavaObject newMapCoord(JNIEnv* env, const Vec3d& coord);

/// A QJMapCoord with z 0.
[[nodiscard]] JavaObject newMapCoord(JNIEnv* env, const Vec2d& point);

/// Adds a QJMapCoord with z 0 for each of the 2-D or 3-D points.
template <class Point>
void addMapPoints(JavaList& list, const std::vector<Point>& points) {
    JavaClass coordClass(list.env(), kMapCoordClass);
    list.addAll(points,
                [&](const Point& point) { return coordClass.create(double{point.x()}, double{point.y()}, 0.0); });
}

/// Host pixels as view points: divided by the device density, which is asked anew at each call.
[[nodiscard]] Vec2f toViewPoint(JNIEnv* env, const Vec2f& pixels);

/// A QJScreenCoord as a view point; nothing for null.
[[nodiscard]] std::optional<Vec2f> readScreenCoord(const JavaObject& coord);

/// A view point as a QJScreenCoord, in host pixels.
[[nodiscard]] JavaObject newScreenCoord(JNIEnv* env, const Vec2f& viewPoint);
