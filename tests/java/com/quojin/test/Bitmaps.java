package com.quojin.test;

import android.graphics.Bitmap;

final class Bitmaps {
    private Bitmaps() {}

    /** An opaque bitmap in one colour. */
    static Bitmap filled(int width, int height, int rgb) {
        Bitmap bitmap = Bitmap.createBitmap(width, height, Bitmap.Config.ARGB_8888);
        for (int i = 0; i < width * height; i++) {
            bitmap.setPixel(i % width, i / width, 0xFF000000 | rgb);
        }
        return bitmap;
    }
}
