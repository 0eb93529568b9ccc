package com.quojin.test;

import com.quojin.android.map.marker.QJPolygonMarker;
import java.util.ArrayList;

/** Reaches into the engine where the host cannot. */
final class JniProbe {
    static {
        System.loadLibrary("QJKernel");
        System.loadLibrary("QJProbe");
    }

    private JniProbe() {}

    /**
     * Makes the engine ask the host for a text, or for the picture that the one line names.
     *
     * @param request the host's method; with several lines, the form of it that takes a list is meant
     * @return width, height (both -1 if not written) and the ARGB pixels, if any
     */
    static native int[] askHost(String request, ArrayList<String> lines);

    /** An engine text, given byte by byte, as Java gets it. */
    static native String decode(int[] bytes);

    /** The bytes that the engine gets for a text. */
    static native int[] encode(String text);

    /** Unpacks a colour and packs it again. */
    static native int repackColor(int argb);

    static native long parentOf(long node);

    static native long extentLayerOf(long floor);

    static native QJPolygonMarker pickPolygon(long mark);
}
