#pragma once

// The little of Android's bitmap access that the bridge uses, over the stand-in java/android/graphics/Bitmap.java.
// The functions return 0, or a negative number on failure.

#include <cstdint>

#include <jni.h>

enum { ANDROID_BITMAP_FORMAT_RGBA_8888 = 1 };

struct AndroidBitmapInfo {
    uint32_t width;
    uint32_t height;
    uint32_t stride;  ///< Bytes from one row to the next.
    int32_t format;
};

extern "C" {
int AndroidBitmap_getInfo(JNIEnv* env, jobject bitmap, AndroidBitmapInfo* info);
int AndroidBitmap_lockPixels(JNIEnv* env, jobject bitmap, void** pixels);
int AndroidBitmap_unlockPixels(JNIEnv* env, jobject bitmap);
}
