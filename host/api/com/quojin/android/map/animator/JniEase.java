package com.quojin.android.map.animator;

import com.quojin.android.map.geometry.QJMapCoord;
import java.util.ArrayList;

/** Steps and curves for animations. */
public final class JniEase {
    static {
        System.loadLibrary("QJKernel");
    }

    private JniEase() {}

    /** Sets the node's translation, in scene units. */
    public static native void move(long node, float x, float y, float z);

    /** Fades the node to this share of its own opacity. */
    public static native void alpha(long node, float alpha);

    // Easing curves: the value at time t of a change by c, from b, that lasts d. Nothing is clamped.

    public static native double Linear_inOut(double t, double b, double c, double d);

    public static native double Cubic_in(double t, double b, double c, double d);

    public static native double Cubic_out(double t, double b, double c, double d);

    public static native double Cubic_inOut(double t, double b, double c, double d);

    public static native double Bounce_in(double t, double b, double c, double d);

    public static native double Bounce_out(double t, double b, double c, double d);

    public static native double Bounce_inOut(double t, double b, double c, double d);

    // Polylines

    /**
     * Drops needless points, then turns each corner into an arc of count samples that reaches ratio map units from it.
     */
    public static native void makeBezierSmooth(ArrayList<QJMapCoord> points, int count, double ratio);

    /** The heading at each point, in degrees counter-clockwise from +y. */
    public static native double[] getPointAngles(ArrayList<QJMapCoord> points);
}
