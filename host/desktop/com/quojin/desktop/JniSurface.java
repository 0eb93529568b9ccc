package com.quojin.desktop;

/** The natives behind {@link OffscreenSurface}. */
final class JniSurface {
    static {
        System.loadLibrary("QJDesktop");
    }

    private JniSurface() {}

    /** Returns 0 on failure. */
    static native long create(int width, int height);

    static native boolean makeCurrent(long surface);

    /** RGBA bytes, top row first; null on failure. */
    static native byte[] readPixels(long surface);

    static native void destroy(long surface);
}
