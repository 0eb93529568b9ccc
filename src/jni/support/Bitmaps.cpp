#include "jni/support/Bitmaps.h"

#include <cstring>
#include <new>

#include <android/bitmap.h>

#include "jni/support/Exceptions.h"
#include "jni/support/Log.h"

namespace {

/// Fills `copy.pixels`, which has room for them, and tells whether the bitmap could be read.
bool copyRows(JNIEnv* env, jobject bitmap, size_t stride, BitmapCopy& copy) {
    const size_t rowBytes = BitmapCopy::kBytesPerPixel * copy.width;
    void* source = nullptr;
    if (stride < rowBytes || checked(env, AndroidBitmap_lockPixels(env, bitmap, &source)) < 0) return false;

    for (int row = 0; source && row < copy.height; ++row) {
        std::memcpy(copy.pixels.get() + row * rowBytes, static_cast<const char*>(source) + row * stride, rowBytes);
    }
    checked(env, AndroidBitmap_unlockPixels(env, bitmap));
    return source != nullptr;
}

}  // namespace

std::optional<BitmapCopy> copyBitmap(JNIEnv* env, jobject bitmap, WrongFormat wrongFormat) {
    AndroidBitmapInfo info{};
    if (!bitmap || checked(env, AndroidBitmap_getInfo(env, bitmap, &info)) < 0) return std::nullopt;

    BitmapCopy copy{static_cast<int>(info.width), static_cast<int>(info.height), nullptr};
    if (info.format != ANDROID_BITMAP_FORMAT_RGBA_8888) {
        if (wrongFormat == WrongFormat::kLog) {
            logMessage(LogPriority::kInfo, "Bitmap Format", "Bitmap format is not RGBA_8888");
        }
        return copy;
    }
    if (copy.width <= 0 || copy.height <= 0) return copy;

    copy.pixels.reset(static_cast<unsigned char*>(std::malloc(copy.byteCount())));
    if (!copy.pixels) throw std::bad_alloc();
    if (!copyRows(env, bitmap, info.stride, copy)) {
        logMessage(LogPriority::kError, "Bitmap", "bitmap read error!");
        copy.pixels.reset();
    }
    return copy;
}
