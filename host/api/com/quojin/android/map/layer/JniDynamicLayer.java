package com.quojin.android.map.layer;

import com.quojin.android.map.marker.QJDynamicMarker;
import java.util.ArrayList;

/** The one layer of a map for the glTF models that the host places and moves. */
public final class JniDynamicLayer {
    static {
        System.loadLibrary("QJKernel");
    }

    private JniDynamicLayer() {}

    /** The layer, made at the first call; 0 without a map. */
    public static native long createDynamicLayer(long view);

    /**
     * Gives each marker its handles. One without a path or a position is skipped; one whose file does not load is added
     * and shows nothing.
     */
    public static native void addDynamicMarkers(long layer, int unused, ArrayList<QJDynamicMarker> markers);

    public static native void removeMarker(long layer, long marker);

    public static native void removeAll(long layer);

    public static native void deleteLayer(long layer);
}
