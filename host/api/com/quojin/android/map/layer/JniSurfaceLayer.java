package com.quojin.android.map.layer;

import com.quojin.android.map.marker.QJPolygonMarker;
import java.util.ArrayList;

/** Layers of coloured areas that the host lays onto a floor. */
public final class JniSurfaceLayer {
    static {
        System.loadLibrary("QJKernel");
    }

    private JniSurfaceLayer() {}

    /** A new layer on the floor, or 0. */
    public static native long createLayer(long view, int groupId);

    /** Gives each marker its handles. One whose shape is incomplete is skipped. */
    public static native void addMarkers(long layer, ArrayList<QJPolygonMarker> markers);

    /** Does nothing; remove the marker and add it again instead. */
    public static native void updateMarker(long layer, QJPolygonMarker marker);

    public static native void removeMarker(long layer, long marker);

    public static native void removeAll(long layer);

    public static native void deleteLayer(long layer);
}
