package com.quojin.android.map.layer;

/** The flat areas of a floor. */
public final class JniGroundLayer {
    static {
        System.loadLibrary("QJKernel");
    }

    private JniGroundLayer() {}

    /** Creates nothing: gives the floor's first polygon layer, or 0. */
    public static native long createLayer(long view, int groupId);
}
