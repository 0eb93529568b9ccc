#include "jni/callbacks/HostDrawing.h"

#include "jni/support/Bridge.h"
#include "scene/resources/QJResourceLoader.h"

namespace {

constexpr char kLabelClass[] = "com/quojin/android/map/marker/QJLabel";
constexpr char kLabelStyleClass[] = "com/quojin/android/map/marker/QJLabel$LabelStyle";
constexpr char kImageRendererClass[] = "com/quojin/android/map/callback/QJRenderImageMarker";
constexpr char kSDKRendererClass[] = "com/quojin/android/map/callback/QJRenderSDKMarker";

constexpr float kPlateFrameSize = 2.0f;

struct TextStyle {
    float fontSize;
    float strokeWidth;
    const float* fill;
    const float* stroke;
    const float* plateFill = nullptr;  ///< Null for a text without a plate.
    const float* plateStroke = nullptr;
};

struct BitmapOutput {
    int& width;
    int& height;
    unsigned char** pixels;
};

void takeBitmap(const JavaObject& bitmap, WrongFormat wrongFormat, const BitmapOutput& output) {
    auto copy = copyBitmap(bitmap.env(), bitmap.get(), wrongFormat);
    if (!copy) return;
    output.width = copy->width;
    output.height = copy->height;
    if (copy->pixels) *output.pixels = copy->pixels.release();
}

void takeSize(const std::vector<jint>& size, int& width, int& height) {
    if (size.size() < 2) return;
    width = size[0];
    height = size[1];
}

void setText(const JavaObject& label, const std::string& text) {
    label.call("setText", text);
}

void setText(const JavaObject& label, const QJTextLines& lines) {
    label.call("setText", newStringList(label.env(), lines));
}

void setStyle(const JavaObject& label, const TextStyle& style) {
    const JavaObject target = label.callObject("getLabelStyle", kLabelStyleClass);
    target.call("setFontSize", style.fontSize);
    target.call("setFillColor", getIntColor(style.fill));
    target.call("setStrokeColor", getIntColor(style.stroke));
    target.call("setStrokeWidth", style.strokeWidth);
    if (!style.plateFill) return;
    target.call("setFrameSize", kPlateFrameSize);
    target.call("setFrameFillColor", getIntColor(style.plateFill));
    target.call("setFrameStrokeColor", getIntColor(style.plateStroke));
}

template <class Text>
void drawText(const Text& text, const TextStyle& style, const char* drawMethod, const BitmapOutput& output) {
    callHost(LogPriority::kInfo, [&](JNIEnv* env) {
        // A host's label may lay its text out as soon as it gets it, so a plate must be styled first.
        const bool onPlate = style.plateFill != nullptr;
        const JavaObject label = newObject(env, kLabelClass);
        if (!onPlate) setText(label, text);
        setStyle(label, style);
        if (onPlate) setText(label, text);
        takeBitmap(label.callObject(drawMethod, kBitmapClass), WrongFormat::kQuiet, output);
    });
}

template <class Text>
void measureText(const Text& text, float fontSize, int& width, int& height) {
    callHost(LogPriority::kInfo, [&](JNIEnv* env) {
        const JavaObject label = newObject(env, kLabelClass);
        setText(label, text);
        label.callObject("getLabelStyle", kLabelStyleClass).call("setFontSize", fontSize);
        takeSize(label.callArray<jint>("getTextSize"), width, height);
    });
}

void drawImage(const char* rendererClass, const char* method, const char* name, const BitmapOutput& output) {
    callHost(LogPriority::kInfo, [&](JNIEnv* env) {
        takeBitmap(newObject(env, rendererClass).callObject(method, kBitmapClass, name), WrongFormat::kLog, output);
    });
}

void measureImage(const char* rendererClass, const char* method, const char* name, int& width, int& height) {
    callHost(LogPriority::kInfo, [&](JNIEnv* env) {
        takeSize(newObject(env, rendererClass).callArray<jint>(method, name), width, height);
    });
}

void loadTextFuc(const std::string& text, const float& fontSize, const float& strokeWidth, const float* fill,
                 const float* stroke, int& width, int& height, unsigned char** pixels) {
    drawText(text, {fontSize, strokeWidth, fill, stroke}, "draw", {width, height, pixels});
}

void loadMultiTextFuc(const QJTextLines& lines, const float& fontSize, const float& strokeWidth, const float* fill,
                      const float* stroke, int& width, int& height, unsigned char** pixels) {
    drawText(lines, {fontSize, strokeWidth, fill, stroke}, "drawMulti", {width, height, pixels});
}

void loadTextWithPlate(const std::string& text, const float& fontSize, const float& strokeWidth, const float* fill,
                       const float* stroke, const float* plateFill, const float* plateStroke, int& width, int& height,
                       unsigned char** pixels) {
    drawText(text, {fontSize, strokeWidth, fill, stroke, plateFill, plateStroke}, "drawTextFrameBitmap",
             {width, height, pixels});
}

void loadMutiTextWithPlate(const QJTextLines& lines, const float& fontSize, const float& strokeWidth, const float* fill,
                           const float* stroke, const float* plateFill, const float* plateStroke, int& width,
                           int& height, unsigned char** pixels) {
    drawText(lines, {fontSize, strokeWidth, fill, stroke, plateFill, plateStroke}, "drawMultiTextFrameBitmap",
             {width, height, pixels});
}

void getTextPointRange(const std::string& text, const float& fontSize, int& width, int& height) {
    measureText(text, fontSize, width, height);
}

void getMultiTextPointRange(const QJTextLines& lines, const float& fontSize, int& width, int& height) {
    measureText(lines, fontSize, width, height);
}

void loadImageFuc(const char* name, int& width, int& height, unsigned char** pixels) {
    drawImage(kImageRendererClass, "drawMarker", name, {width, height, pixels});
}

void getImagePointRange(const char* name, int& width, int& height) {
    measureImage(kImageRendererClass, "getImageSize", name, width, height);
}

void loadSDKImageFuc(const char* name, int& width, int& height, unsigned char** pixels) {
    drawImage(kSDKRendererClass, "drawSDKMarker", name, {width, height, pixels});
}

void getSDKImageRange(const char* name, int& width, int& height) {
    measureImage(kSDKRendererClass, "getSDKImageSize", name, width, height);
}

}  // namespace

void installHostDrawing(QJResourceLoader& loader) {
    loader.setLoadTextFunction(loadTextFuc);
    loader.setLoadTextFunction(loadMultiTextFuc);
    loader.setGetTextRangeFunction(getTextPointRange);
    loader.setGetTextRangeFunction(getMultiTextPointRange);
    loader.setLoadTextFunction(loadTextWithPlate);
    loader.setLoadTextFunction(loadMutiTextWithPlate);
    loader.setLoadImageFunction(loadImageFuc);
    loader.setGetImageRangeFunction(getImagePointRange);
    loader.setLoadSDKImageFunction(loadSDKImageFuc);
    loader.setGetSDKImageRangeFunction(getSDKImageRange);
}
