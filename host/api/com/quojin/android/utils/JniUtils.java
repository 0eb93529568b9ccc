package com.quojin.android.utils;

import com.quojin.android.map.geometry.QJMapCoord;
import java.util.ArrayList;

/** Polyline smoothing, and the transformer from the coordinates of a positioning system to those of the map. */
public final class JniUtils {
    static {
        System.loadLibrary("QJKernel");
    }

    private JniUtils() {}

    /** Turns each corner into an arc of count samples that reaches ratio map units from it. Drops no point first. */
    public static native void makeBezierSmooth(ArrayList<QJMapCoord> points, int count, float ratio);

    /** The heading at each point, in degrees counter-clockwise from +y. */
    public static native double[] getPointAngles(ArrayList<QJMapCoord> points);

    /** The transformer lives until the process ends. Give it both frames before using it. */
    public static native long createCoordTransformer();

    /** The frame of the positioning system. */
    public static native void setLocateCoordinate(
            long transformer, double originX, double originY, double width, double height);

    /** Three corners of that frame on the map. */
    public static native void setQuojinCoordinate(long transformer, QJMapCoord p0, QJMapCoord p1, QJMapCoord p2);

    public static native QJMapCoord transform(long transformer, double x, double y);
}
