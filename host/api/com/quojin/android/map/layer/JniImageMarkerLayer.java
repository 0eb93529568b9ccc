package com.quojin.android.map.layer;

import com.quojin.android.map.marker.QJImageMarker;
import java.util.ArrayList;

/** A floor's layers of image markers. The handle of a removed marker or a deleted layer must not be used again. */
public final class JniImageMarkerLayer {
    static {
        System.loadLibrary("QJKernel");
    }

    private JniImageMarkerLayer() {}

    /** A new layer; 0 without such a floor. */
    public static native long createImageMarkerLayer(long view, int groupId);

    /** The oldest of the floor's image marker layers, or else a new one. */
    public static native long getOrCreateImageMarkerLayer(long view, int groupId);

    /** Sets the handles of each marker that it adds. One without a readable ARGB_8888 bitmap is skipped. */
    public static native void addImageMarkersWithImages(long layer, ArrayList<QJImageMarker> markers);

    public static native void removeImageMarker(long layer, long marker);

    public static native void removeAll(long layer);

    public static native int getCount(long layer);

    public static native void deleteLayer(long layer);
}
