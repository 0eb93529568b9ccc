/*
 * Moves coordinates between Java objects and the engine's vectors. Map coordinates pass through
 * unscaled, while screen coordinates are divided by the device density on the way in and
 * multiplied by it on the way out.
 */
#include "jni/support/Coords.h"

namespace {

constexpr char kScreenCoordClass[] = "com/quojin/android/map/geometry/QJScreenCoord";
constexpr char kDeviceClass[] = "com/quojin/android/QJDevice";

/// Host pixels per view point; 1 if the host has no usable answer.
float deviceDensity(JNIEnv* env) {
    const float density = JavaClass(env, kDeviceClass).callStatic<jfloat>("getDeviceDensity");
    // Zero, negative, infinite and NaN answers all become 1, since toViewPoint divides by this
    // value. With a density of 3, pixel 300 is view point 100.
    return density > 0 && std::isfinite(density) ? density : 1.0f;
}

}  // namespace

std::optional<Vec3d> readMapCoord(const JavaObject& coord) {
    const auto point = readMapPoint(coord);
    if (!point) return std::nullopt;
    return Vec3d(*point, coord.field<jdouble>("z"));
}

std::optional<Vec2d> readMapPoint(const JavaObject& coord) {
    if (!coord) return std::nullopt;
    return Vec2d(coord.field<jdouble>("x"), coord.field<jdouble>("y"));
}

std::vector<Vec2d> readMapPoints(const JavaList& coords) {
    std::vector<Vec2d> points;
    // readMapPoint is empty only for null, and forEach skips null elements, so there is a value to
    // dereference; the result can be shorter than the list.
    coords.forEach([&](const JavaObject& coord) { points.push_back(*readMapPoint(coord)); });
    return points;
}

JavaObject newMapCoord(JNIEnv* env, const Vec3d& coord) {
    return newObject(env, kMapCoordClass, coord.x(), coord.y(), coord.z());
}

JavaObject newMapCoord(JNIEnv* env, const Vec2d& point) {
    return newMapCoord(env, Vec3d(point, 0.0));
}

Vec2f toViewPoint(JNIEnv* env, const Vec2f& pixels) {
    return pixels / deviceDensity(env);
}

std::optional<Vec2f> readScreenCoord(const JavaObject& coord) {
    if (!coord) return std::nullopt;
    return toViewPoint(coord.env(), Vec2f(coord.field<jfloat>("x"), coord.field<jfloat>("y")));
}

JavaObject newScreenCoord(JNIEnv* env, const Vec2f& viewPoint) {
    const Vec2f pixels = viewPoint * deviceDensity(env);
    return newObject(env, kScreenCoordClass, pixels.x(), pixels.y());
}
