package com.quojin.android;

import com.quojin.android.map.callback.QJPainter;

/**
 * What the engine needs to know of the device. Set the painter before the first view is made. The density is read at
 * each use: it may be set after createView, and a change moves every conversion and pick at once.
 */
public final class QJDevice {
    private static volatile float deviceDensity = 1;
    private static volatile QJPainter painter = QJPainter.NONE;

    private QJDevice() {}

    /** Screen pixels per view point. */
    public static float getDeviceDensity() {
        return deviceDensity;
    }

    public static void setDeviceDensity(float density) {
        deviceDensity = density;
    }

    public static QJPainter getPainter() {
        return painter;
    }

    public static void setPainter(QJPainter newPainter) {
        painter = newPainter;
    }
}
