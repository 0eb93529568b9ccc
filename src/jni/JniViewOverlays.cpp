// The natives of JniView for the background picture, the compass and the watermark.

#include "com_quojin_android_map_JniView.h"
#include "features/overlays/QJCompassNode.h"
#include "features/overlays/QJWaterMarkNode.h"
#include "jni/support/Bridge.h"
#include "view/QJView.h"

namespace {

/// `withHandle` that complains of a null view.
template <class Body>
void withBackgroundOf(JNIEnv* env, jlong viewHandle, Body&& body) {
    // This only adds a line to the log. The zero handle still goes on to withHandle, which decides
    // what happens to it.
    if (viewHandle == 0) logMessage(LogPriority::kInfo, "handle", "error!");
    withHandle<QJView>(env, viewHandle, body);
}

/// Null without a view or a watermark.
QJWaterMarkNode* waterMarkOf(jlong viewHandle) {
    const auto* view = fromHandle<QJView>(viewHandle);
    return view ? view->getQJWaterMarkNode() : nullptr;
}

/// Width and height; empty for null.
std::vector<jint> sizeOf(const QJOverlayNode* overlay) {
    // An empty list, rather than two zeros, lets the caller tell a missing overlay from one whose
    // size is 0 by 0. Java code should look at the length before it reads the elements.
    if (!overlay) return {};
    Vec2f size;
    overlay->getPointSize(size);
    return {truncateToInt(size.x()), truncateToInt(size.y())};
}

}  // namespace

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_addBackgroundImage(JNIEnv* env, jclass, jlong viewHandle,
                                                                              jobject bitmap) {
    withBackgroundOf(env, viewHandle, [&](QJView& view) {
        // The picture holds the copied pixels only until this body ends, so the pointer given to
        // addBackground can be relied on just for the duration of that call.
        const auto picture = copyBitmap(env, bitmap);
        // A bitmap that cannot be copied leaves the present background in place.
        if (!picture) return;
        view.addBackground(picture->width, picture->height, picture->pixels.get(),
                           static_cast<unsigned>(picture->byteCount()));
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_removeBackgroundImage(JNIEnv* env, jclass,
                                                                                 jlong viewHandle) {
    withBackgroundOf(env, viewHandle, [](QJView& view) { view.removeBackground(); });
}

JNIEXPORT jlong JNICALL Java_com_quojin_android_map_JniView_createCompass(JNIEnv* env, jclass, jlong viewHandle,
                                                                          jstring plateImage, jstring compassImage) {
    return withHandle<QJView>(env, viewHandle, [&](QJView& view) {
        // A second call returns the handle of the compass that is already there and ignores both
        // new images, so Java may call this repeatedly without piling up compasses.
        if (const QJCompassNode* existing = view.getQJCompassNode()) return toHandle(existing);
        const std::string plate = readString(env, plateImage).value_or("");
        const std::string compass = readString(env, compassImage).value_or("");
        // The order is swapped here: Java sends the plate first, but the view takes the compass
        // first. Both strings are named locals, which keeps their c_str pointers valid during the
        // call. A null path arrives as empty text.
        return toHandle(view.createCompass(compass.c_str(), plate.c_str()));
    });
}

JNIEXPORT jintArray JNICALL Java_com_quojin_android_map_JniView_getCompassSize(JNIEnv* env, jclass, jlong viewHandle,
                                                                               jlong compassHandle) {
    // The view handle serves only as a gate: if it is 0 the result is empty, even with a good
    // compass handle. The size itself comes from the compass.
    return guarded(env, [&] { return sizeOf(viewHandle != 0 ? fromHandle<QJCompassNode>(compassHandle) : nullptr); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setCompassPosition(JNIEnv* env, jclass, jlong compassHandle,
                                                                              jfloat x, jfloat y) {
    // Unlike setWaterMartPosition, which starts from the view, this expects the handle that
    // createCompass returned.
    withHandle<QJCompassNode>(env, compassHandle, [&](QJCompassNode& compass) { compass.setPointPosition({x, y}); });
}

JNIEXPORT jboolean JNICALL Java_com_quojin_android_map_JniView_addWaterMarker(JNIEnv* env, jclass, jlong viewHandle,
                                                                              jstring image) {
    return withHandle<QJView>(env, viewHandle, [&](QJView& view) {
        // One watermark per view: if there is one already, its image stays and Java gets false.
        if (view.getQJWaterMarkNode()) return false;
        // The temporary string lives until the end of this statement, so its pointer holds during
        // the call. The true below says that the call was made, not that the image could be read.
        view.initWaterMark(readString(env, image).value_or("").c_str());
        return true;
    });
}

JNIEXPORT jintArray JNICALL Java_com_quojin_android_map_JniView_getWaterMartSize(JNIEnv* env, jclass,
                                                                                 jlong viewHandle) {
    return guarded(env, [&] { return sizeOf(waterMarkOf(viewHandle)); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_setWaterMartPosition(JNIEnv*, jclass, jlong viewHandle,
                                                                                jfloat x, jfloat y) {
    // No call into Java is made here, so env is left unnamed and a plain null test takes the place
    // of withHandle.
    if (QJWaterMarkNode* waterMark = waterMarkOf(viewHandle)) waterMark->setPointPosition({x, y});
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_JniView_hiddenWaterMartPosition(JNIEnv*, jclass, jlong viewHandle) {
    // The node is hidden, not removed. getWaterMartSize still reports its size afterwards, and
    // addWaterMarker still returns false.
    if (QJWaterMarkNode* waterMark = waterMarkOf(viewHandle)) waterMark->setVisible(false);
}
