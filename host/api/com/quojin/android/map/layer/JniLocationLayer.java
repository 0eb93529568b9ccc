package com.quojin.android.map.layer;

import com.quojin.android.map.marker.QJLocationMarker;
import java.util.ArrayList;

/** The map's layer of location markers. The handle of a removed marker or a deleted layer must not be used again. */
public final class JniLocationLayer {
    static {
        System.loadLibrary("QJKernel");
    }

    private JniLocationLayer() {}

    /** The one layer of the map, made at the first call; 0 without a map. */
    public static native long createLoactionLayer(long view);

    /** Sets the handles of each marker that it adds. One without a dome, or on no floor of the map, is skipped. */
    public static native void addLoactionMarkers(long layer, int unused, ArrayList<QJLocationMarker> markers);

    public static native void removeMarker(long layer, long marker);

    public static native void removeAll(long layer);

    public static native void deleteLayer(long layer);
}
