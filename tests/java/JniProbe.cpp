// The natives of libQJProbe, through which the Java tests reach what the host cannot.

#include <thread>

#include "com_quojin_test_JniProbe.h"
#include "jni/shared/PickedMarkers.h"
#include "jni/shared/Views.h"
#include "jni/support/Bridge.h"
#include "scene/layers/QJLayerGroupNode.h"
#include "scene/resources/QJResourceLoader.h"

namespace {

// The defaults mark an answer that the engine never wrote. `askHost` releases `pixels` with
// `std::free`.
struct Answer {
    int width = -1;
    int height = -1;
    unsigned char* pixels = nullptr;
};

/// `request` is the name of the Java method that the engine's request should end in.
void ask(const std::string& request, const QJTextLines& lines, Answer& answer) {
    // Generic so that it takes either one string or a list of lines; the argument's type then
    // picks the overload of the engine's function. A name that matches no branch leaves the answer
    // at its defaults.
    const auto withText = [&](const auto& text) {
        constexpr float kStrokeWidth = 6;
        if (request == "getTextSize") {
            QJGetTextPointRange(text, kTextBitmapFontSize, answer.width, answer.height);
        } else if (request == "draw") {
            QJLoadText(text, kTextBitmapFontSize, kStrokeWidth, kTextFillIndexColor, kTextStrokeIndexColor,
                       answer.width, answer.height, &answer.pixels);
        } else if (request == "drawTextFrameBitmap") {
            QJLoadText(text, kTextBitmapFontSize, kStrokeWidth, kTextFillIndexColor, kTextStrokeIndexColor,
                       kTextPlateIndexColor, kTextPlateStrokeIndexColor, answer.width, answer.height, &answer.pixels);
        }
    };
    // Image requests use only the first line, as the name of the image. `lines` must not be empty,
    // since `front()` has no meaning on an empty list.
    const char* text = lines.front().c_str();
    // These names are references into the caller's `Answer`, so what the engine writes through
    // them reaches `askHost`.
    auto& [width, height, pixels] = answer;
    if (request == "drawMarker") return QJLoadPathImage(text, width, height, &pixels);
    if (request == "getImageSize") return QJGetPathImagePointRange(text, width, height);
    if (request == "drawSDKMarker") return QJLoadSDKImage(text, width, height, &pixels);
    if (request == "getSDKImageSize") return QJGetSDKImagePointRange(text, width, height);
    // A single line goes through the overload for plain text and several lines through the one for
    // lists, so the Java tests reach both by the number of lines they pass.
    lines.size() > 1 ? withText(lines) : withText(lines.front());
}

}  // namespace

JNIEXPORT jintArray JNICALL Java_com_quojin_test_JniProbe_askHost(JNIEnv* env, jclass, jstring request, jobject lines) {
    return guarded(env, [&] {
        // Both arguments are read before the thread starts, because `env` and the local references
        // are valid only on the thread that Java called.
        const std::string name = *readString(env, request);
        const QJTextLines texts = JavaList(env, lines).texts();

        // From a thread that the VM has never seen.
        Answer answer;
        // The join keeps the captured locals alive while the thread uses them. A native thread
        // that was attached to the VM has to detach before it ends, hence the last step inside the
        // thread.
        std::thread([&] {
            ask(name, texts, answer);
            getJavaVM()->DetachCurrentThread();
        }).join();

        // The result is the width, the height and then one value for each pixel, so a picture of 2
        // by 1 gives four integers.
        std::vector<jint> result{answer.width, answer.height};
        // The test of `pixels` matters for an unanswered request as well: -1 times -1 is 1, so the
        // size alone would let the loop read through a null pointer.
        for (int i = 0; answer.pixels && i < answer.width * answer.height; ++i) {
            const unsigned char* rgba = answer.pixels + i * BitmapCopy::kBytesPerPixel;
            // Turns the bytes R, G, B, A into a Java colour with alpha on top: 1, 2, 3, 255
            // becomes 0xFF010203. Alpha is widened to unsigned first because 255 shifted by 24
            // does not fit a signed `int`.
            result.push_back(static_cast<jint>(uint32_t{rgba[3]} << 24 | rgba[0] << 16 | rgba[1] << 8 | rgba[2]));
        }
        std::free(answer.pixels);
        return result;
    });
}

JNIEXPORT jstring JNICALL Java_com_quojin_test_JniProbe_decode(JNIEnv* env, jclass, jintArray bytes) {
    return guarded(env, [&] {
        const auto values = readArray<jint>(env, bytes);
        // Each integer is narrowed to one byte, so Java may pass a byte as 195 or as -61 with the
        // same effect.
        return std::string(values.begin(), values.end());
    });
}

JNIEXPORT jintArray JNICALL Java_com_quojin_test_JniProbe_encode(JNIEnv* env, jclass, jstring text) {
    return guarded(env, [&] {
        const std::string bytes = *readString(env, text);
        std::vector<jint> values;
        // Going through `unsigned char` gives bytes above 127 as 128 to 255; a signed `char` would
        // turn them into negative numbers.
        for (const unsigned char byte : bytes) values.push_back(byte);
        return values;
    });
}

JNIEXPORT jint JNICALL Java_com_quojin_test_JniProbe_repackColor(JNIEnv*, jclass, jint argb) {
    // Takes the colour apart into floats and packs it again, so that Java can compare the outcome
    // with what it sent.
    return getIntColor(toFloatColor(argb).ptr());
}

JNIEXPORT jlong JNICALL Java_com_quojin_test_JniProbe_parentOf(JNIEnv* env, jclass, jlong nodeHandle) {
    return withHandle<QJNode>(env, nodeHandle, [](const QJNode& node) { return toHandle(node.getParent()); });
}

JNIEXPORT jlong JNICALL Java_com_quojin_test_JniProbe_extentLayerOf(JNIEnv* env, jclass, jlong floorHandle) {
    return withHandle<QJLayerGroupNode>(env, floorHandle, [](const QJLayerGroupNode& floor) {
        // `at(0)` throws when the floor has no extent layer, where `[0]` would read past the end
        // of an empty list.
        return toHandle(layersOf(&floor, QJ_NODE_EXTENT_LAYER).at(0));
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_test_JniProbe_pickPolygon(JNIEnv* env, jclass, jlong markHandle) {
    return withHandle<QJNode>(env, markHandle, [&](const QJNode& mark) { return pickPolygon(env, mark); });
}
