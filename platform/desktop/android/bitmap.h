#pragma once

// The little of Android's bitmap access that the bridge uses, over the stand-in java/android/graphics/Bitmap.java.
// The functions return 0, or a negative number on failure. The record has the NDK's fields, in the NDK's order:
// scripts/lint compiles the bridge against the NDK's own declarations.

#include <cstdint>

#include <jni.h>

enum { ANDROID_BITMAP_FORMAT_RGBA_8888 = 1 };

struct AndroidBitmapInfo {
    uint32_t width;
    uint32_t height;
    uint32_t stride;  ///< Bytes from one row to the next.
    int32_t format;
    uint32_t flags;  ///< Always 0 here.
};

extern "C" {
int AndroidBitmap_getInfo(JNIEnv* env, jobject bitmap, AndroidBitmapInfo* info);
int AndroidBitmap_lockPixels(JNIEnv* env, jobject bitmap, void** pixels);
int AndroidBitmap_unlockPixels(JNIEnv* env, jobject bitmap);
}
