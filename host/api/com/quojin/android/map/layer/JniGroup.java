package com.quojin.android.map.layer;

/** A floor as a whole. */
public final class JniGroup {
    static {
        System.loadLibrary("QJKernel");
    }

    private JniGroup() {}

    /** The floor's handle, or 0. */
    public static native long getQJGroup(long view, int groupId);

    /** Sets the translation, in thousandths of a map unit. */
    public static native void move(long node, float x, float y, float z);

    /** Fades all that the node holds to this multiple of its own opacity. */
    public static native void alpha(long node, float factor);
}
