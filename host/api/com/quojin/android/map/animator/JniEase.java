package com.quojin.android.map.animator;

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
}
