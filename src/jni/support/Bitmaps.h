#pragma once

#include <cstdlib>
#include <memory>
#include <optional>

#include <jni.h>

inline constexpr char kBitmapClass[] = "android/graphics/Bitmap";

/// What was taken from an Android bitmap.
struct BitmapCopy {
    struct Free {
        void operator()(unsigned char* memory) const { std::free(memory); }
    };

    static constexpr size_t kBytesPerPixel = 4;

    int width = 0;
    int height = 0;

    /// RGBA without row padding, top row first, from malloc; `release()` it to an owner that calls free.
    /// Null if the bitmap is empty, is not RGBA_8888 or cannot be locked.
    std::unique_ptr<unsigned char, Free> pixels;

    [[nodiscard]] size_t byteCount() const { return kBytesPerPixel * width * height; }
};

/// Whether a bitmap that is not RGBA_8888 is worth a line in the log.
enum class WrongFormat { kLog, kQuiet };

/// Nothing for null and for a bitmap whose size cannot be had.
[[nodiscard]] std::optional<BitmapCopy> copyBitmap(JNIEnv* env, jobject bitmap,
                                                   WrongFormat wrongFormat = WrongFormat::kLog);
